// A new version reaches a returning visitor whatever caching headers the host
// sends: build A is visited, build B (another caption) replaces it, and the
// next visit brings B in the background, says so in a bar and offers to
// reload; the reload runs B and the caches of A are gone. Played against a
// host that lets the browser keep files for a year and one that sends
// `no-cache`, both with file times a month old.
//
// Usage: node update.mjs --site DIR
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {Checks, option} from './lib/checks.mjs';
import {waitForWindow} from './lib/page.mjs';
import {SiteServer} from './lib/site_server.mjs';

const site = option('--site');
if (!site) {
  console.error('usage: node update.mjs --site DIR');
  process.exit(2);
}
const checks = new Checks();
const work = mkdtempSync(join(tmpdir(), 'kavelo-update-'));

function touchAll(dir, days) {
  const when = new Date(Date.now() - days * 24 * 3600 * 1000);
  for (const name of readdirSync(dir, {recursive: true})) utimesSync(join(dir, name), when, when);
}

// Build B: the same site with another caption in the program, and the
// worker's version changed with it, as a rebuild gives.
function replaceOnce(buffer, from, to) {
  const at = buffer.indexOf(from);
  if (at < 0 || buffer.indexOf(from, at + 1) >= 0 || from.length !== to.length) throw new Error(`cannot patch ${from}`);
  Buffer.from(to).copy(buffer, at);
  return buffer;
}
const a = join(work, 'a');
const b = join(work, 'b');
cpSync(resolve(site), a, {recursive: true});
cpSync(resolve(site), b, {recursive: true});
const wasm = join(b, 'kavelo.wasm');
writeFileSync(wasm, replaceOnce(readFileSync(wasm), 'Kavelo v1.0', 'Kavelo v2.0'));
const worker = join(b, 'sw.js');
const version = /kavelo-([0-9a-f]+)/.exec(readFileSync(worker, 'utf8'))[1];
writeFileSync(worker, readFileSync(worker, 'utf8').replace(version, [...version].reverse().join('')));
touchAll(a, 40);
touchAll(b, 30);
if (statSync(join(b, 'sw.js')).mtimeMs >= Date.now() - 29 * 24 * 3600 * 1000) throw new Error('old times not set');

const caption = (page) => page.$eval('.kv-caption-text', (el) => el.textContent);
const barShown = (page) => page.$eval('#kavelo-update', (el) => !el.hidden && el.offsetHeight > 0);

async function play(cacheControl) {
  const what = cacheControl || 'no Cache-Control';
  const server = new SiteServer(a, {cacheControl});
  const url = await server.start();
  const browser = await launch();
  try {
    const page = await openPage(browser);
    await page.goto(url);
    await waitForWindow(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller);
    checks.say((await caption(page)).startsWith('Kavelo v1.0'), `${what}: the first visit runs build A`);
    checks.say(!(await barShown(page)), `${what}: the first visit offers no update`);
    const sentTwice = [...new Set(server.sent.filter((p, i) => server.sent.indexOf(p) !== i))];
    checks.say(
      sentTwice.length === 0,
      `${what}: the first visit's worker does not fetch the files again`,
      sentTwice.join(' '),
    );

    // The deploy, then the next visit.
    server.root = b;
    server.requests = [];
    server.sent = [];
    await page.goto(url);
    await waitForWindow(page);
    await page.waitForSelector('#kavelo-update:not([hidden])', {timeout: 20000});
    checks.say(await barShown(page), `${what}: the page open when build B is ready says so`);
    checks.say(
      server.sent.includes('/kavelo.wasm'),
      `${what}: the new worker fetched the program from the host`,
      server.sent.join(' '),
    );
    const [lang, text] = await page.$eval('#kavelo-update', (el) => [document.documentElement.lang, el.innerText]);
    const words = lang === 'en' ? /new version.*Reload/s : /新版本.*重新加载/s;
    checks.say(words.test(text), `${what}: the bar speaks the page's language`, `${lang}: ${text}`);

    await Promise.all([page.waitForNavigation(), page.click('#kavelo-update button')]);
    await waitForWindow(page);
    checks.say(
      (await caption(page)).startsWith('Kavelo v2.0'),
      `${what}: the bar's reload runs build B`,
      await caption(page),
    );
    const names = await page.evaluate(() => caches.keys());
    checks.say(names.length === 1, `${what}: the old build's cache is gone`, names.join(' '));

    // A visit in a new tab runs B too, with the host gone.
    await server.stop();
    const other = await openPage(browser);
    await other.goto(url);
    await waitForWindow(other);
    checks.say((await caption(other)).startsWith('Kavelo v2.0'), `${what}: a later visit runs build B offline`);
    checks.say(
      page.errors.length === 0 && other.errors.length === 0,
      `${what}: the pages logged no errors`,
      page.errors.concat(other.errors).join('; '),
    );
  } catch (e) {
    checks.say(false, `${what}: the checks ran to their end`, e.stack);
  } finally {
    await browser.close();
    await server.stop();
  }
}

try {
  await play('public, max-age=31536000');
  await play('no-cache');
} finally {
  rmSync(work, {recursive: true, force: true});
}
process.exit(checks.finish());
