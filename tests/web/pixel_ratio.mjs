// The segment pictures at device pixel ratios 1, 1.25, 1.5, 2 and 3: drawn at
// the screen's resolution from their outlines (not the 96-DPI pixels
// repeated), drawn again when the ratio changes while the page is open, and
// taking the mouse on their shape only.
//
// Usage: node pixel_ratio.mjs --site DIR
import {openPage} from './lib/browser.mjs';
import {clientOrigin, controlRects, programText, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const rects = controlRects();
const run = await siteRun('pixel_ratio.mjs');
const {checks, url, browser} = run;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A segment's canvas: its size in device and in page pixels, and how many of
// its device pixels are of the segment's colour.
const canvasOf = (page, name) =>
  page.$eval(`[data-name="${name}"]`, (el) => {
    const g = el.getContext('2d');
    const {data} = g.getImageData(0, 0, el.width, el.height);
    const css = el.getBoundingClientRect();
    let coloured = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i + 3] && data[i] > data[i + 2] + 80) ++coloured;
    return {width: el.width, height: el.height, cssWidth: css.width, cssHeight: css.height, coloured};
  });

await run.checked(async () => {
  let ones = null;
  for (const ratio of [1, 1.25, 1.5, 2, 3]) {
    const page = await openPage(browser);
    await page.setViewport({width: 1024, height: 768, deviceScaleFactor: ratio});
    await page.goto(url);
    await waitForWindow(page);
    const c = await canvasOf(page, '图形按钮1');
    if (ratio === 1) ones = c;
    const expected = [Math.round(c.cssWidth * ratio), Math.round(c.cssHeight * ratio)];
    checks.say(
      c.width === expected[0] && c.height === expected[1],
      `ratio ${ratio}: segment a is drawn in device pixels`,
      JSON.stringify(c),
    );
    // The shape's area grows with the square of the ratio, as an outline
    // drawn anew does (within the pixels its edges cut).
    const area = ones.coloured * ratio * ratio;
    checks.say(
      Math.abs(c.coloured - area) <= 0.08 * area,
      `ratio ${ratio}: the shape keeps its area`,
      `${c.coloured} for ${area.toFixed(0)}`,
    );

    // The click shape: the middle toggles, the white corner does not.
    const o = await clientOrigin(page);
    const r = rects.get('图形按钮1');
    const code = async () => new TextDecoder('gbk').decode(await programText(page, '编辑框_共阴'));
    await page.mouse.click(o.x + r.left + 0.5, o.y + r.top + 0.5);
    await sleep(100);
    const afterCorner = await code();
    await page.mouse.click(o.x + r.midX, o.y + r.midY);
    await sleep(100);
    checks.say(
      afterCorner === '' && (await code()) === '0xFE',
      `ratio ${ratio}: the segment takes the mouse on its shape only`,
      `${afterCorner} / ${await code()}`,
    );
    checks.say(page.errors.length === 0, `ratio ${ratio}: the page logged no errors`, page.errors.join('; '));
    await page.close();
  }

  // A page open while it is zoomed to 200 %: half the page pixels on the
  // same screen, twice the device pixels each; the pictures are drawn again.
  const page = await openPage(browser);
  await page.setViewport({width: 1024, height: 768, deviceScaleFactor: 1});
  await page.goto(url);
  await waitForWindow(page);
  await page.setViewport({width: 800, height: 600, deviceScaleFactor: 2});
  const redrawn = await page
    .waitForFunction(
      () =>
        document.querySelector('[data-name="图形按钮1"]').width ===
        2 * Math.round(document.querySelector('[data-name="图形按钮1"]').getBoundingClientRect().width),
      {timeout: 5000},
    )
    .then(
      () => true,
      () => false,
    );
  checks.say(redrawn, 'zooming the open page draws the pictures again');
  await page.close();
});
