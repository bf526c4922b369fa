// The browser build's size and load time against two yardsticks, in one run
// of headless Chromium on one local server:
//  - size: every file of the site, bytes and gzip -9; the program (.wasm and
//    .js) apart from the fonts (goal: under 120 KB gzip);
//  - load, for a trivial page, the same window as a static HTML page (a
//    snapshot of the running window, canvases as images, no script:
//    static_window.mjs) and Kavelo, all served from a copy of the site's
//    folder: navigation start to the first contentful paint (the window) and
//    to the window taking input (the static page: its first paint; Kavelo:
//    the later of its first paint and the program's window up), medians of
//    interleaved runs; cold is a fresh browser context (empty
//    cache, no service worker), warm its second visit. Goals: first paint
//    within 1.1x of the static window, taking input within 1.5x of it;
//  - where Kavelo's time goes: the median time each file arrived, the
//    WebAssembly compiled, the window taken over.
// Usage: node bench/web/load.mjs --site build/web/site [--runs N]
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, relative, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {launch} from '../../tests/web/lib/browser.mjs';
import {option} from '../../tests/web/lib/checks.mjs';
import {SiteServer} from '../../tests/web/lib/site_server.mjs';
import {staticWindow} from './static_window.mjs';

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

// Runs in Kavelo's page before its own scripts: marks when the WebAssembly
// is compiled and when the program's window is up.
function marks() {
  const instantiate = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = (response, imports) => {
    performance.mark('compile-start');
    return instantiate(response, imports).then((result) => {
      performance.mark('compile-end');
      return result;
    });
  };
  new MutationObserver(() => {
    if (document.body?.dataset.kavelo === 'running' && !performance.getEntriesByName('running').length)
      performance.mark('running');
  }).observe(document, {subtree: true, attributes: true});
}

// One visit: first paint, taking input, and when each thing happened (ms
// from navigation start).
async function visit(page, url, kavelo) {
  await page.goto(url, {waitUntil: 'load'});
  if (kavelo) await page.waitForSelector('body[data-kavelo="running"]');
  return page.evaluate(
    () =>
      new Promise((done) => {
        const finish = () => {
          const paint = performance.getEntriesByName('first-contentful-paint')[0];
          if (!paint) return false;
          const n = performance.getEntriesByType('navigation')[0];
          const at = {document: n.responseEnd, 'load event': n.loadEventEnd};
          for (const e of performance.getEntriesByType('resource')) at[e.name.replace(/.*\//, '')] = e.responseEnd;
          for (const e of performance.getEntriesByType('mark')) at[e.name] = e.startTime;
          at['first paint'] = paint.startTime;
          // The window takes input once it is shown and, for Kavelo, its
          // program is up.
          done({paint: paint.startTime, input: Math.max(paint.startTime, at.running ?? 0), at});
          return true;
        };
        if (!finish()) new PerformanceObserver(finish).observe({type: 'paint', buffered: true});
      }),
  );
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const viewport = {width: 1024, height: 768};
// The three pages side by side in one folder: the site, the trivial page
// and the static window.
const served = mkdtempSync(join(tmpdir(), 'kavelo-bench-'));
cpSync(site, served, {recursive: true});
cpSync(join(here, 'trivial.html'), join(served, 'trivial.html'));
const server = new SiteServer(served);
const base = await server.start();
const browser = await launch();
const pages = {trivial: `${base}trivial.html`, static: `${base}static-window.html`, kavelo: base};
const results = {};
for (const name of Object.keys(pages)) results[name] = {cold: [], warm: []};
try {
  writeFileSync(join(served, 'static-window.html'), await staticWindow(browser, base, viewport));
  for (let i = 0; i < runs; ++i) {
    for (const [name, url] of Object.entries(pages)) {
      const kavelo = name === 'kavelo';
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      if (kavelo) await page.evaluateOnNewDocument(marks);
      // Chromium loads pages of its own (its WebUI) beside a new tab; they
      // are left to finish before the clock starts.
      await sleep(quiet);
      results[name].cold.push(await visit(page, url, kavelo));
      if (kavelo) await page.evaluate(() => navigator.serviceWorker.ready);
      const again = await context.newPage();
      await again.setViewport(viewport);
      if (kavelo) await again.evaluateOnNewDocument(marks);
      await page.close();
      await sleep(quiet);
      results[name].warm.push(await visit(again, url, kavelo));
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.stop();
  rmSync(served, {recursive: true, force: true});
}

const ms = (x) => x.toFixed(0).padStart(5);
console.log(`\n== load, median of ${runs} interleaved runs (ms from navigation start)`);
for (const kind of ['cold', 'warm']) {
  const m = {};
  for (const name of Object.keys(pages)) {
    m[name] = {
      paint: median(results[name][kind].map((r) => r.paint)),
      input: median(results[name][kind].map((r) => r.input)),
    };
  }
  console.log(
    `${kind}:  first paint: trivial ${ms(m.trivial.paint)}, static window ${ms(m.static.paint)}, ` +
      `Kavelo ${ms(m.kavelo.paint)}; Kavelo / static ${(m.kavelo.paint / m.static.paint).toFixed(2)} (goal: 1.1), ` +
      `static / trivial ${(m.static.paint / m.trivial.paint).toFixed(2)}`,
  );
  console.log(
    `${kind}:  takes input: static window ${ms(m.static.input)}, Kavelo ${ms(m.kavelo.input)}; ` +
      `Kavelo / static ${(m.kavelo.input / m.static.input).toFixed(2)} (goal: 1.5)`,
  );
}

console.log('\n== where the time goes: median time each thing was done (ms from navigation start)');
for (const name of ['static', 'kavelo']) {
  for (const kind of ['cold', 'warm']) {
    const keys = new Set(results[name][kind].flatMap((r) => Object.keys(r.at)));
    const line = [...keys]
      .map((k) => [k, median(results[name][kind].map((r) => r.at[k]).filter((v) => v !== undefined))])
      .sort((a, b) => a[1] - b[1])
      .map(([k, v]) => `${k} ${v.toFixed(0)}`);
    console.log(`${name} ${kind}: ${line.join(', ')}`);
  }
}
