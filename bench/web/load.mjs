// The browser build's size and load time against a trivial page, in headless
// Chromium.
//  - size: every file of the site, bytes and gzip -9; the program (.wasm and
//    .js) apart from the fonts (goal: under 120 KB gzip);
//  - load: navigation start to the first contentful paint (for Kavelo: its
//    window, drawn with its fonts), medians of interleaved runs; cold is a
//    fresh browser context (empty cache, no service worker), warm its second
//    visit (goal: warm within 2x of the trivial page).
// Usage: node bench/web/load.mjs --site build/web/site [--runs N]
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {dirname, join, relative, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {launch} from '../../tests/web/lib/browser.mjs';
import {option} from '../../tests/web/lib/checks.mjs';
import {SiteServer} from '../../tests/web/lib/site_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(option('--site', 'build/web/site'));
const runs = Number(option('--runs', '10'));
const quiet = Number(option('--quiet-ms', '1500'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
console.log('== size of the site (bytes, gzip -9)');
const sizes = new Map();
for (const path of files(site).sort()) {
  const bytes = readFileSync(path);
  const gz = gzipSync(bytes, {level: 9}).length;
  sizes.set(relative(site, path), [bytes.length, gz]);
  console.log(`${relative(site, path).padEnd(28)} ${String(bytes.length).padStart(8)} ${String(gz).padStart(8)}`);
}
const sum = (pick) => [...sizes].filter(([f]) => pick(f)).reduce((a, [, [b, g]]) => [a[0] + b, a[1] + g], [0, 0]);
const program = sum((f) => f === 'kavelo.wasm' || f === 'kavelo.js');
const fonts = sum((f) => f.endsWith('.woff2'));
const all = sum(() => true);
console.log(`program (.wasm + .js): ${kb(program[0])}, ${kb(program[1])} gzip (goal: under 120 KB gzip)`);
console.log(`fonts: ${kb(fonts[0])}, ${kb(fonts[1])} gzip; whole site: ${kb(all[0])}, ${kb(all[1])} gzip`);

// Navigation start to first contentful paint, in ms.
async function firstPaint(page, url, kavelo) {
  await page.goto(url, {waitUntil: 'load'});
  if (kavelo) await page.waitForSelector('body[data-kavelo="running"]');
  return page.evaluate(() => new Promise((done) => {
    const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
    if (seen()) return done(seen().startTime);
    new PerformanceObserver(() => seen() && done(seen().startTime)).observe({type: 'paint', buffered: true});
  }));
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const kaveloServer = new SiteServer(site);
const trivialServer = new SiteServer(here);
const kaveloUrl = await kaveloServer.start();
const trivialUrl = `${await trivialServer.start()}trivial.html`;
const browser = await launch();
const times = {trivial: {cold: [], warm: []}, kavelo: {cold: [], warm: []}};
try {
  for (let i = 0; i < runs; ++i) {
    for (const [name, url] of [['trivial', trivialUrl], ['kavelo', kaveloUrl]]) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({width: 1024, height: 768});
      // Chromium loads pages of its own (its WebUI) beside a new tab; they
      // are left to finish before the clock starts.
      await sleep(quiet);
      times[name].cold.push(await firstPaint(page, url, name === 'kavelo'));
      if (name === 'kavelo') await page.evaluate(() => navigator.serviceWorker.ready);
      const again = await context.newPage();
      await again.setViewport({width: 1024, height: 768});
      await page.close();
      await sleep(quiet);
      times[name].warm.push(await firstPaint(again, url, name === 'kavelo'));
      await context.close();
    }
  }
} finally {
  await browser.close();
  await kaveloServer.stop();
  await trivialServer.stop();
}
console.log(`\n== load to first paint, median of ${runs} interleaved runs (ms)`);
for (const kind of ['cold', 'warm']) {
  const t = median(times.trivial[kind]);
  const k = median(times.kavelo[kind]);
  console.log(`${kind}: trivial page ${t.toFixed(0)}, Kavelo ${k.toFixed(0)}, ratio ${(k / t).toFixed(2)}` +
              (kind === 'warm' ? ' (goal: within 2x)' : ''));
}
