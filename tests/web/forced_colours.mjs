// Under forced colours (a high-contrast theme, emulated in Chromium) the
// page's own drawings that are backgrounds stay visible: the close button's
// cross and the list's drop arrow stand out of their buttons at 4.5:1 at
// least, and the segment pictures show as they do without forced colours.
//
// Usage: node forced_colours.mjs --site DIR
import {openPage} from './lib/browser.mjs';
import {capture, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const run = await siteRun('forced_colours.mjs');
const {checks, url, browser} = run;

// WCAG 2 relative luminance and contrast ratio.
const linear = (v) => {
  const c = v / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
};
const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
const contrast = (a, b) => {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
};

async function opened(forced) {
  const page = await openPage(browser);
  // page.emulateMediaFeatures of this puppeteer refuses the feature's name;
  // Chromium's own protocol call behind it takes it.
  if (forced) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
  }
  await page.goto(url);
  await waitForWindow(page);
  return page;
}

const rectOf = (page, selector) =>
  page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect();
    return {left: Math.round(r.left), top: Math.round(r.top), width: Math.round(r.width), height: Math.round(r.height)};
  });

// The pixels of a rectangle of a shot, inside `margin`.
function pixels(shot, r, margin = 0) {
  const all = [];
  for (let y = r.top + margin; y < r.top + r.height - margin; ++y)
    for (let x = r.left + margin; x < r.left + r.width - margin; ++x) all.push(shot.at(x, y));
  return all;
}

// The colour most pixels have, and the best contrast of any pixel on it.
function legibility(all) {
  const counts = new Map();
  for (const c of all) counts.set(c.join(), (counts.get(c.join()) ?? 0) + 1);
  const background = [...counts.entries()]
    .sort((a, b) => b[1] - a[1])[0][0]
    .split(',')
    .map(Number);
  let best = 1;
  let ink = 0;
  for (const c of all) {
    const k = contrast(c, background);
    best = Math.max(best, k);
    if (k >= 4.5) ++ink;
  }
  return {background, best, ink};
}

await run.checked(async () => {
  const plain = await opened(false);
  const segments = '[data-name="图形按钮1"]';
  const plainSegment = pixels(await capture(plain), await rectOf(plain, segments));
  await plain.close();

  const page = await opened(true);
  checks.say(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), 'the page sees forced colours');
  const shot = await capture(page);
  for (const [what, selector] of [
    ['the close button', '.kv-caption-close'],
    ['the drop button', '[data-name="组合框1"] .kv-combo-drop'],
  ]) {
    // Inside the button's 1-pixel frame: its face and what is drawn on it.
    const seen = legibility(pixels(shot, await rectOf(page, selector), 2));
    checks.say(
      seen.best >= 4.5 && seen.ink >= 6,
      `${what} shows its mark at ${seen.best.toFixed(2)}:1 under forced colours`,
      JSON.stringify(seen),
    );
  }
  const forcedSegment = pixels(shot, await rectOf(page, segments));
  checks.say(
    forcedSegment.length > 0 && forcedSegment.every((c, i) => c.join() === plainSegment[i]?.join()),
    'segment a shows as without forced colours',
  );
  checks.say(page.errors.length === 0, 'the page logged no errors', page.errors.join('; '));
  await page.close();
});
