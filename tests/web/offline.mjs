// After one visit Kavelo works offline: the service worker has kept the whole
// site, so a reload with the server stopped still shows a working window.
// The site asks no other host for anything, and the page can be installed
// (it has a web app manifest with icons and a service worker).
//
// Usage: node offline.mjs --site DIR
import {resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {Checks, option} from './lib/checks.mjs';
import {clientOrigin, controlRects, programText, waitForWindow} from './lib/page.mjs';
import {SiteServer} from './lib/site_server.mjs';

const site = option('--site');
if (!site) {
  console.error('usage: node offline.mjs --site DIR');
  process.exit(2);
}
const checks = new Checks();
const rects = controlRects();
const server = new SiteServer(resolve(site));
const url = await server.start();
const browser = await launch();
try {
  const page = await openPage(browser);
  await page.goto(url);
  await waitForWindow(page);
  // The first visit installs the service worker, which keeps the site.
  const controlled = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return !!registration.active;
  });
  checks.say(controlled, 'the service worker is active after the first visit');
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const m = await (await fetch(link.href)).json();
    return m;
  });
  checks.say(manifest.display === 'standalone' && manifest.icons.some((i) => i.sizes === '256x256') &&
             manifest.start_url && manifest.name === 'Kavelo', 'the web app manifest makes the page installable');

  await server.stop();
  await page.reload();
  await waitForWindow(page);
  checks.say(true, 'with the server stopped, a reload shows the window');
  const o = await clientOrigin(page);
  const r = rects.get('图形按钮7');
  await page.mouse.click(o.x + r.midX, o.y + r.midY);
  const code = new TextDecoder('gbk').decode(await programText(page, '编辑框_共阴'));
  checks.say(code === '0xBF', 'offline, a segment click shows its codes', code);
  checks.say(page.foreignRequests.length === 0, 'the page asked no other host for anything', page.foreignRequests.join(' '));
  checks.say(page.errors.length === 0, 'the page logged no errors', page.errors.join('; '));
} catch (e) {
  checks.say(false, 'the checks ran to their end', e.stack);
} finally {
  await browser.close();
  await server.stop();
}
process.exit(checks.finish());
