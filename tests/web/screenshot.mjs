// Saves the client area of Kavelo's window as the page shows it in headless
// Chromium. Usage: node screenshot.mjs SITE_DIR OUT.png
import {writeFileSync} from 'node:fs';
import {resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {clientOrigin, waitForWindow} from './lib/page.mjs';
import {SiteServer} from './lib/site_server.mjs';

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node screenshot.mjs SITE_DIR OUT.png');
  process.exit(2);
}
const server = new SiteServer(resolve(site));
const url = await server.start();
const browser = await launch();
try {
  const page = await openPage(browser);
  await page.goto(url);
  await waitForWindow(page);
  const o = await clientOrigin(page);
  const png = await page.screenshot({type: 'png', clip: {x: o.x, y: o.y, width: o.width, height: o.height}});
  writeFileSync(out, png);
  if (process.argv.includes('--frame')) {
    const frame = await page.$eval('.kv-frame', (el) => {
      const r = el.getBoundingClientRect();
      return {x: r.left, y: r.top, width: r.width, height: r.height};
    });
    writeFileSync(out.replace(/\.png$/, '-frame.png'), await page.screenshot({type: 'png', clip: frame}));
  }
  for (const e of page.errors) console.error('page:', e);
} finally {
  await browser.close();
  await server.stop();
}
