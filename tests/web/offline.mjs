// After one visit Kavelo works offline: the service worker has kept the whole
// site, so a reload with the server stopped still shows a working window.
// The site asks no other host for anything, names no file it lacks, and the page can be installed
// (it has a web app manifest with icons and a service worker), its icons fit
// phones (192, 512 and a maskable one).
//
// Usage: node offline.mjs --site DIR
import {existsSync, readFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {openPage} from './lib/browser.mjs';
import {clientOrigin, controlRects, programText, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const rects = controlRects();
const run = await siteRun('offline.mjs');
const {checks, url, browser, server} = run;
await run.checked(async () => {
  // No fallback names a file the site does not have (a font face's list).
  const style = readFileSync(join(resolve(run.site), 'style.css'), 'utf8');
  const named = [...style.matchAll(/url\("?([^")]+)"?\)/g)].map((m) => m[1]).filter((u) => !u.startsWith('data:'));
  const missing = named.filter((u) => !existsSync(join(resolve(run.site), u)));
  checks.say(
    named.length > 0 && missing.length === 0,
    'every file the style sheet names is in the site',
    missing.join(' '),
  );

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
  checks.say(
    manifest.display === 'standalone' && manifest.start_url && manifest.name.startsWith('Kavelo'),
    'the web app manifest makes the page installable',
  );
  checks.say(
    manifest.lang === 'zh-CN' && /[\u4e00-\u9fff]/.test(manifest.name) && /[\u4e00-\u9fff]/.test(manifest.description),
    'the manifest is Chinese, with a Chinese name and description',
    `${manifest.lang} ${manifest.name}`,
  );
  // Every icon is as large as it says; the phones' sizes are there, and a
  // maskable one: opaque to its edges, the digit within the circle of 40 %
  // radius that any mask keeps.
  const icons = await page.evaluate(
    async (list) =>
      Promise.all(
        list.map(async (icon) => {
          const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
          const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
          const g = canvas.getContext('2d');
          g.drawImage(bitmap, 0, 0);
          const {data} = g.getImageData(0, 0, bitmap.width, bitmap.height);
          let transparent = 0;
          let litOutside = 0;
          const r = 0.4 * bitmap.width;
          for (let y = 0; y < bitmap.height; ++y) {
            for (let x = 0; x < bitmap.width; ++x) {
              const i = 4 * (y * bitmap.width + x);
              if (data[i + 3] < 255) ++transparent;
              const outside = Math.hypot(x + 0.5 - bitmap.width / 2, y + 0.5 - bitmap.height / 2) > r;
              if (outside && data[i] > 200) ++litOutside;
            }
          }
          return {
            sizes: icon.sizes,
            purpose: icon.purpose || 'any',
            size: `${bitmap.width}x${bitmap.height}`,
            transparent,
            litOutside,
          };
        }),
      ),
    manifest.icons,
  );
  checks.say(
    icons.every((i) => i.size === i.sizes),
    'every icon of the manifest has the size it states',
    JSON.stringify(icons),
  );
  const any = icons.filter((i) => i.purpose.split(' ').includes('any')).map((i) => i.sizes);
  checks.say(
    any.includes('192x192') && any.includes('512x512'),
    'the manifest has icons of 192 and 512 pixels',
    any.join(' '),
  );
  const maskable = icons.filter((i) => i.purpose.split(' ').includes('maskable'));
  checks.say(
    maskable.length > 0 && maskable.every((i) => i.transparent === 0 && i.litOutside === 0),
    'a maskable icon fills its square, the digit inside the safe circle',
    JSON.stringify(maskable),
  );

  await server.stop();
  await page.reload();
  await waitForWindow(page);
  checks.say(true, 'with the server stopped, a reload shows the window');
  const o = await clientOrigin(page);
  const r = rects.get('图形按钮7');
  await page.mouse.click(o.x + r.midX, o.y + r.midY);
  const code = new TextDecoder('gbk').decode(await programText(page, '编辑框_共阴'));
  checks.say(code === '0xBF', 'offline, a segment click shows its codes', code);
  checks.say(
    page.foreignRequests.length === 0,
    'the page asked no other host for anything',
    page.foreignRequests.join(' '),
  );
  checks.say(page.errors.length === 0, 'the page logged no errors', page.errors.join('; '));
});
