// Screenshots of the page as visitors see it: on a phone (375 x 667), at a
// device pixel ratio of 2, while loading, and when the program cannot start.
// Usage: node page_shots.mjs SITE_DIR OUT_DIR
import {cpSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {waitForWindow} from './lib/page.mjs';
import {SiteServer} from './lib/site_server.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node page_shots.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
const broken = mkdtempSync(join(tmpdir(), 'kavelo-shots-'));
cpSync(resolve(site), broken, {recursive: true});
writeFileSync(join(broken, 'kavelo.wasm'), 'not a program');
const servers = [new SiteServer(resolve(site)), new SiteServer(broken), new SiteServer(resolve(site))];
const [url, brokenUrl, slowUrl] = [await servers[0].start(), await servers[1].start(), await servers[2].start()];
const browser = await launch();
try {
  let page = await openPage(browser);
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
    viewport: {width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
  });
  await page.goto(url);
  await waitForWindow(page);
  writeFileSync(join(out, 'web-phone.png'), await page.screenshot({type: 'png'}));
  await page.close();

  page = await openPage(browser);
  await page.setViewport({width: 800, height: 480, deviceScaleFactor: 2});
  await page.goto(url);
  await waitForWindow(page);
  writeFileSync(join(out, 'web-ratio2.png'), await page.screenshot({type: 'png'}));
  await page.close();

  page = await openPage(browser);
  await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1});
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    if (!r.url().endsWith('.wasm')) r.continue();
  });
  await page.goto(slowUrl, {waitUntil: 'domcontentloaded'});
  // The note shows once loading has taken a while.
  await new Promise((r) => setTimeout(r, 1000));
  writeFileSync(join(out, 'web-loading.png'), await page.screenshot({type: 'png'}));
  await page.close();

  page = await openPage(browser);
  await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1});
  await page.goto(brokenUrl);
  await page.waitForSelector('body[data-kavelo="failed"]');
  writeFileSync(join(out, 'web-failed.png'), await page.screenshot({type: 'png'}));
  await page.close();
} finally {
  await browser.close();
  for (const s of servers) await s.stop();
  rmSync(broken, {recursive: true, force: true});
}
