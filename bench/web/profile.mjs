// Where the browser build's load time goes: for a cold and a warm visit, when
// each file arrived (resource timing, ms from navigation start), when the
// WebAssembly module was compiled (is-start, is-end), when the window was
// shown (running: body[data-kavelo="running"]) and the paints. With a path
// as the third argument the warm visit of the first run is also recorded as
// a Chromium trace (open it in the DevTools Performance panel).
// Usage: node bench/web/profile.mjs build/web/site [runs] [trace.json]
import {launch} from '../../tests/web/lib/browser.mjs';
import {SiteServer} from '../../tests/web/lib/site_server.mjs';

const [site = 'build/web/site', runs = '3', tracePath] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Runs in the page before its own scripts.
function marks() {
  const instantiate = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = (response, imports) => {
    performance.mark('is-start');
    return instantiate(response, imports).then((result) => {
      performance.mark('is-end');
      return result;
    });
  };
  new MutationObserver(() => {
    if (document.body?.dataset.kavelo === 'running' && !performance.getEntriesByName('running').length) {
      performance.mark('running');
    }
  }).observe(document, {subtree: true, attributes: true});
}

function timeline() {
  const out = {};
  for (const e of performance.getEntriesByType('resource')) {
    out[e.name.replace(/.*\//, '')] = `${e.startTime.toFixed(0)}-${e.responseEnd.toFixed(0)}`;
  }
  for (const e of [...performance.getEntriesByType('paint'), ...performance.getEntriesByType('mark')]) {
    out[e.name] = Math.round(e.startTime);
  }
  const n = performance.getEntriesByType('navigation')[0];
  out.document = `${n.responseEnd.toFixed(0)}, DOMContentLoaded ${n.domContentLoadedEventEnd.toFixed(0)}`;
  return out;
}

const server = new SiteServer(site);
const url = await server.start();
const browser = await launch();
try {
  for (let i = 0; i < Number(runs); ++i) {
    const context = await browser.createBrowserContext();
    for (const visit of ['cold', 'warm']) {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(marks);
      await sleep(1500);
      const trace = visit === 'warm' && i === 0 && tracePath;
      if (trace) await page.tracing.start({path: tracePath});
      await page.goto(url, {waitUntil: 'load'});
      await page.waitForSelector('body[data-kavelo="running"]');
      await sleep(300);
      if (trace) await page.tracing.stop();
      console.log(visit, JSON.stringify(await page.evaluate(timeline)));
      if (visit === 'cold') await page.evaluate(() => navigator.serviceWorker.ready);
    }
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
