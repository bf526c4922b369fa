// A new version reaches a returning visitor whatever caching headers the host
// sends: build A is visited, build B (another caption) replaces it, and the
// next visit brings B in the background, says so in a bar that covers
// nothing of the window, and offers to reload or to put the bar away; the
// reload runs B and the caches of A are gone. Played against a host that lets
// the browser keep files for a year and one that sends `no-cache`, both with
// file times a month old.
//
// Usage: node update.mjs --site DIR
import {mkdtempSync, readdirSync, rmSync, statSync, utimesSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {Checks, option} from './lib/checks.mjs';
import {waitForWindow} from './lib/page.mjs';
import {makeReleases} from './lib/releases.mjs';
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

// Build B: another caption in the program, its worker written as a rebuild
// writes it.
const [a, b] = makeReleases(resolve(site), work).map((r) => r.dir);
touchAll(a, 40);
touchAll(b, 30);
if (statSync(join(b, 'sw.js')).mtimeMs >= Date.now() - 29 * 24 * 3600 * 1000) throw new Error('old times not set');

const caption = (page) => page.$eval('.kv-caption-text', (el) => el.textContent);
const barShown = (page) => page.$eval('#kavelo-update', (el) => !el.hidden && el.offsetHeight > 0);

// The bar leaves the whole window uncovered: the caption and its close
// button take the mouse.
async function barInItsPlace(page, what) {
  const {bar, frame, close} = await page.evaluate(() => {
    const rect = (el) => el.getBoundingClientRect().toJSON();
    const button = document.querySelector('#kavelo-host .kv-caption-close');
    const r = button.getBoundingClientRect();
    return {
      bar: rect(document.getElementById('kavelo-update')),
      frame: rect(document.querySelector('#kavelo-host > .kv-frame')),
      close: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === button,
    };
  });
  checks.say(
    bar.bottom <= frame.top && close,
    `${what}: the bar covers nothing of the window, whose close button takes the mouse`,
    `bar ${bar.top}..${bar.bottom}, window from ${frame.top}`,
  );
}

async function play(cacheControl, {dismiss = false} = {}) {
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
    // The page, as its folder or by name, is one file.
    const sent = server.sent.map((p) => p.replace(/\/$/, '/index.html'));
    const sentTwice = [...new Set(sent.filter((p, i) => sent.indexOf(p) !== i))];
    checks.say(
      sentTwice.length === 0,
      `${what}: the first visit's worker does not fetch the files again`,
      sentTwice.join(' '),
    );

    // The deploy, then the next visit, in a window so low that the window's
    // caption is within the bar's height of the top.
    await page.setViewport({width: 1024, height: 420});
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

    await barInItsPlace(page, what);
    if (dismiss) {
      // Put away from the keyboard, by the button's name; a reload of the
      // visitor's own then runs B.
      const button = await page.$(`aria/${lang === 'en' ? 'Not now' : '以后再说'}[role="button"]`);
      checks.say(!!button, `${what}: the bar has a button that puts it away, named in the page's language`);
      await button?.focus();
      await page.keyboard.press('Enter');
      const gone = await page.$eval('#kavelo-update', (el) => el.hidden);
      const back = await page.$eval('#kavelo-host', (el) => el.style.top === '');
      checks.say(gone && back, `${what}: Enter on it hides the bar, the window back in its place`);
      await page.reload();
    } else {
      await Promise.all([page.waitForNavigation(), page.click('#kavelo-update .kavelo-restart')]);
    }
    await waitForWindow(page);
    checks.say(
      (await caption(page)).startsWith('Kavelo v2.0'),
      `${what}: ${dismiss ? 'the next reload' : "the bar's reload"} runs build B`,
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
  await play('no-cache', {dismiss: true});
} finally {
  rmSync(work, {recursive: true, force: true});
}
process.exit(checks.finish());
