// Screenshots of the display designer's page (display.html) in headless
// Chromium: a desktop's 1280 x 800, and a phone held sideways (740 x 360,
// touch, a device pixel ratio of 3) at the top of the page and scrolled to
// its bottom, side by side in one PNG for the docs. The desktop's shot is
// its pixels as they are; the phone's are at half their device pixels (each
// of the picture's pixels two by two of the phone's), the 3-pixel ratio
// being more than a page of the docs shows.
// Usage: node display_shots.mjs SITE_DIR OUT.png
import {writeFileSync} from 'node:fs';
import {resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {waitForWindow} from './lib/page.mjs';
import {SiteServer} from './lib/site_server.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node display_shots.mjs SITE_DIR OUT.png');
  process.exit(2);
}
const server = new SiteServer(resolve(site));
const url = await server.start();
const browser = await launch();
const views = [
  {width: 1280, height: 800, deviceScaleFactor: 1},
  {width: 740, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true},
];
try {
  const desktop = [];
  const phone = [];
  for (const viewport of views) {
    const page = await openPage(browser);
    if (viewport.isMobile) await page.emulate({userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile', viewport});
    else await page.setViewport(viewport);
    await page.goto(`${url}display.html`);
    await waitForWindow(page);
    const shots = viewport.isMobile ? phone : desktop;
    shots.push(await page.screenshot({type: 'png', encoding: 'base64'}));
    if (viewport.isMobile) {
      await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
      await new Promise((r) => setTimeout(r, 300));
      shots.push(await page.screenshot({type: 'png', encoding: 'base64'}));
    }
    for (const e of page.errors) console.error('page:', e);
    await page.close();
  }
  const [pw, ph] = [(740 * 3) / 2, (360 * 3) / 2];
  const page = await openPage(browser);
  await page.setViewport({width: 1280 + 16 + pw, height: Math.max(800, 2 * ph + 16), deviceScaleFactor: 1});
  await page.setContent(
    '<body style="margin:0;background:#ddd;display:flex;gap:16px;align-items:flex-start">' +
      `<img src="data:image/png;base64,${desktop[0]}" width="1280" height="800">` +
      '<div style="display:flex;flex-direction:column;gap:16px">' +
      phone.map((shot) => `<img src="data:image/png;base64,${shot}" width="${pw}" height="${ph}">`).join('') +
      '</div></body>',
  );
  await page.evaluate(() => Promise.all([...document.images].map((i) => i.decode())));
  writeFileSync(out, await page.screenshot({type: 'png'}));
} finally {
  await browser.close();
  await server.stop();
}
