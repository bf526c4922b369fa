// What the page says before and beside the window: a loading note from the
// first paint, a note in words with the way out when the program cannot
// start, the page's language from the browser's (Chinese, or English for any
// other), the window itself always Chinese, and <noscript> in both.
//
// Usage: node page_states.mjs --site DIR
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {Checks, option} from './lib/checks.mjs';
import {waitForWindow} from './lib/page.mjs';
import {SiteServers} from './lib/site_server.mjs';

const site = option('--site');
if (!site) {
  console.error('usage: node page_states.mjs --site DIR');
  process.exit(2);
}
const checks = new Checks();
const work = mkdtempSync(join(tmpdir(), 'kavelo-states-'));

// Visits with the browser asking for these languages.
async function pageIn(browser, acceptLanguage) {
  const page = await openPage(browser);
  const session = await page.createCDPSession();
  const userAgent = await browser.userAgent();
  await session.send('Emulation.setUserAgentOverride', {userAgent, acceptLanguage});
  return page;
}

const visible = (page, selector) =>
  page
    .$eval(selector, (el) => !el.hidden && el.getClientRects().length > 0 && el.innerText.trim().length > 0)
    .catch(() => false);
const shownText = (page, selector) => page.$eval(selector, (el) => el.innerText);

// Sites that cannot start, each beside the good one.
function brokenSite(name, change) {
  const dir = join(work, name);
  cpSync(resolve(site), dir, {recursive: true});
  change(dir);
  return dir;
}
const broken = [
  {
    what: 'a damaged kavelo.wasm',
    root: brokenSite('damaged', (d) => {
      const wasm = readFileSync(join(d, 'kavelo.wasm'));
      writeFileSync(
        join(d, 'kavelo.wasm'),
        Buffer.concat([wasm.subarray(0, 8), Buffer.alloc(64, 0xff), wasm.subarray(72)]),
      );
    }),
  },
  {what: 'a blocked kavelo.wasm', root: brokenSite('no-wasm', (d) => rmSync(join(d, 'kavelo.wasm')))},
  {what: 'a blocked kavelo.js', root: brokenSite('no-js', (d) => rmSync(join(d, 'kavelo.js')))},
  {
    what: 'a browser without WebAssembly',
    root: resolve(site),
    before: () => {
      delete globalThis.WebAssembly;
    },
  },
];
const languages = [
  {
    accept: 'zh-CN,zh;q=0.9',
    lang: 'zh-CN',
    full: true,
    loading: /^\s*正在加载 Kavelo……\s*$/,
    failed: /无法启动[\s\S]*重新加载[\s\S]*新版的 Chrome/,
  },
  {accept: 'zh-TW,zh;q=0.9,en;q=0.8', lang: 'zh-CN', loading: /正在加载/, failed: /无法启动/},
  {
    accept: 'en-GB,en;q=0.9',
    lang: 'en',
    full: true,
    loading: /^\s*Loading Kavelo…\s*$/,
    failed: /could not start[\s\S]*Reload[\s\S]*recent Chrome/,
  },
  {accept: 'de-DE,de;q=0.9,zh;q=0.5', lang: 'en', loading: /Loading/, failed: /could not start/},
];

const servers = new SiteServers();
const serve = (root) => servers.serve(root);

const browser = await launch();
try {
  for (const l of languages) {
    // Loading: the program held back, the page already says what it does.
    // A server of its own, so that no worker of an earlier visit answers.
    const url = await serve(resolve(site));
    const page = await pageIn(browser, l.accept);
    if (!l.full) {
      // Only the choice of language.
      await page.goto(url, {waitUntil: 'domcontentloaded'});
      const lang = await page.evaluate(() => document.documentElement.lang);
      checks.say(lang === l.lang, `${l.accept}: <html lang> is ${l.lang}`, lang);
      await page.close();
      continue;
    }
    await page.setRequestInterception(true);
    let release;
    const held = new Promise((r) => {
      release = r;
    });
    page.on('request', async (r) => {
      if (r.url().endsWith('/kavelo.wasm')) await held;
      r.continue();
    });
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    const lang = await page.evaluate(() => document.documentElement.lang);
    checks.say(lang === l.lang, `${l.accept}: <html lang> is ${l.lang}`, lang);
    checks.say(
      (await visible(page, '#kavelo-loading')) && l.loading.test(await shownText(page, '#kavelo-loading')),
      `${l.accept}: the page shows that Kavelo is loading, in its language`,
      await shownText(page, '#kavelo-loading'),
    );
    release();
    await waitForWindow(page);
    checks.say(!(await visible(page, '#kavelo-loading')), `${l.accept}: the loading note goes when the window is up`);
    const windowLang = await page.$eval('#kavelo-window', (el) => el.closest('[lang]').lang);
    checks.say(windowLang === 'zh-CN', `${l.accept}: the window is marked Chinese`, windowLang);
    await page.close();
  }

  // Each way to fail in one language, the first in both.
  for (const [i, b] of broken.entries()) {
    for (const l of i === 0 ? [languages[0], languages[2]] : [languages[i % 2 ? 2 : 0]]) {
      const page = await pageIn(browser, l.accept);
      if (b.before) await page.evaluateOnNewDocument(b.before);
      await page.goto(await serve(b.root));
      await page.waitForSelector('body[data-kavelo="failed"]', {timeout: 20000}).catch(() => {});
      const text = (await visible(page, '#kavelo-failed')) ? await shownText(page, '#kavelo-failed') : '';
      checks.say(
        l.failed.test(text) && !(await visible(page, '#kavelo-loading')),
        `${b.what}, ${l.lang}: the page says Kavelo could not start and how to recover`,
        text,
      );
      if (b === broken[0] && l === languages[0]) {
        await Promise.all([page.waitForNavigation(), page.click('#kavelo-failed .kavelo-restart')]);
        checks.say(true, "the note's button reloads the page");
      }
      await page.close();
    }
  }

  const page = await pageIn(browser, 'en-US,en');
  await page.setJavaScriptEnabled(false);
  await page.goto(await serve(resolve(site)));
  const text = await page.evaluate(() => document.body.innerText);
  checks.say(
    /需要 JavaScript/.test(text) && /needs JavaScript/.test(text),
    'without script the page says so in Chinese and English',
    text,
  );
} catch (e) {
  checks.say(false, 'the checks ran to their end', e.stack);
} finally {
  await browser.close();
  await servers.stopAll();
  rmSync(work, {recursive: true, force: true});
}
process.exit(checks.finish());
