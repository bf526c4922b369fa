// The display designer's page (display.html) in headless Chromium: reached by
// the link under the main window, its own title, its read-only boxes
// focusable and unchanged by keys, the changed event of the user's typing
// (an input method's commit too), the slow scan driven by the window's
// timer, 复制 to the clipboard, 保存 as downloads with the bytes the code box
// holds, its settings surviving a reload (and storage that throws leaving
// the defaults), and the page working offline after its first visit.
// A control the checks need and the window lacks, or handlers that did not
// fill the command line at start, fail the checks that need them.
//
// Usage: node display.mjs --site DIR
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {openPage} from './lib/browser.mjs';
import {programText, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const run = await siteRun('display.mjs');
const {checks, url, browser, server} = run;
const display = new URL('display.html', url).href;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const gbk = new TextDecoder('gbk');

async function openDisplay(page = null) {
  const p = page || (await openPage(browser));
  await p.goto(display);
  await waitForWindow(p);
  return p;
}

// A control by its name, or the first whose caption (a button's) is `text`.
const named = (page, name) => page.$(`#kavelo-window [data-name="${name}"]`);
async function button(page, text) {
  const all = await page.$$('#kavelo-window button.kv-control');
  for (const b of all) if ((await b.evaluate((el) => el.textContent.trim())) === text) return b;
  return null;
}
// The designer has every control and handler these checks use: one missing fails its check.
const lacking = (what, missing) => checks.say(false, what, `the window has no ${missing}`);
const field = async (page, name) => (await named(page, name))?.$('input, textarea');
const codeText = async (page, name) => gbk.decode(await programText(page, name));

await run.checked(async () => {
  await browser
    .defaultBrowserContext()
    .overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);

  // The main page links to the designer outside its window.
  let page = await openPage(browser);
  await page.goto(url);
  await waitForWindow(page);
  const link = await page.$('#kavelo-links a[href="display.html"]');
  const outside = link && (await link.evaluate((a) => !a.closest('.kv-frame') && a.textContent === '整屏设计'));
  const below =
    link &&
    (await page.evaluate(() => {
      const f = document.querySelector('#kavelo-host > .kv-frame').getBoundingClientRect();
      const a = document.querySelector('#kavelo-links a').getBoundingClientRect();
      return a.top >= f.bottom && a.bottom <= window.innerHeight;
    }));
  checks.say(outside && below, 'index.html links to 整屏设计 under the window, outside it');
  await Promise.all([page.waitForNavigation(), link.click()]);
  await waitForWindow(page);
  checks.say(
    (await page.title()).startsWith('Kavelo 整屏设计') && page.url() === display,
    'the link opens display.html, titled Kavelo 整屏设计',
    await page.title(),
  );
  // At its defaults (four common-cathode digits, a on P0.0) the code box
  // holds the code table, in which 0 is 0x3F; its header beside it is no
  // refusal (the browser build has no files to tell apart).
  const opening = await codeText(page, '编辑框_代码');
  checks.say(
    /0x3f/i.test(opening),
    'the code box holds the code table at the defaults',
    (await codeText(page, '编辑框_提示')).slice(0, 80),
  );

  // A read-only box takes the focus and a selection, never a key.
  const code = await field(page, '编辑框_代码');
  if (!code) lacking('the read-only code box', '编辑框_代码');
  else {
    const before = (await programText(page, '编辑框_代码')).toString('hex');
    await code.click();
    const focused = await code.evaluate((el) => document.activeElement === el && el.readOnly);
    await page.keyboard.type('x1');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Delete');
    const after = (await programText(page, '编辑框_代码')).toString('hex');
    checks.say(focused && before === after, 'the read-only code box takes the focus, and keys change nothing');
  }

  // The user's typing reaches the handlers once the text has changed: the
  // core keeps its options (local storage) at every change, the shown text
  // among them. An input method's composition reaches them only with its
  // commit.
  const content = await field(page, '编辑框_显示内容');
  const line = (await named(page, '编辑框_命令行')) && (await codeText(page, '编辑框_命令行')) !== '';
  const keptShown = () => page.evaluate(() => /^shown=(.*)$/m.exec(localStorage.getItem('kavelo-display') || '')?.[1]);
  if (!content || !line) lacking('the changed event', '编辑框_显示内容, or a filled 编辑框_命令行');
  else {
    await content.click({clickCount: 3});
    await page.keyboard.type('-5');
    await sleep(50);
    const typed = await keptShown();
    checks.say(typed === '-5', 'typing into 显示内容 reaches the handlers', typed);
    await content.click({clickCount: 3});
    await page.keyboard.press('Backspace');
    const cdp = await page.createCDPSession();
    for (const letters of ['h', 'he', 'hel']) {
      await cdp.send('Input.imeSetComposition', {
        text: letters,
        selectionStart: letters.length,
        selectionEnd: letters.length,
      });
    }
    await sleep(50);
    const composing = await keptShown();
    await cdp.send('Input.insertText', {text: 'HEL'});
    await cdp.detach();
    await sleep(50);
    const committed = await keptShown();
    checks.say(
      composing === '' && committed === 'HEL',
      "an input method's composition changes nothing until its commit",
      `${composing} / ${committed}`,
    );
    // Chinese typed reaches the options as typed: the page's GBK read back
    // by the program's table of the code page (the browser's decoder's).
    await content.click({clickCount: 3});
    await page.keyboard.sendCharacter('数码管€');
    await sleep(50);
    const chinese = await keptShown();
    checks.say(chinese === '数码管€', 'Chinese typed into 显示内容 reaches the options as typed', chinese);
    // Digits again, for the scan below.
    await content.click({clickCount: 3});
    await page.keyboard.type('12.34');
  }

  // The slow scan: the window's timer lights one digit after the other.
  const start = await button(page, '开始');
  const preview = await page.$('#kavelo-window canvas[data-name*="预览"]');
  if (!start || !preview || !line) lacking('the slow scan', '开始 button or 预览 picture');
  else {
    await start.click();
    const frames = new Set();
    for (let i = 0; i < 20; ++i) {
      frames.add(await preview.evaluate((c) => c.toDataURL()));
      await sleep(60);
    }
    const stop = await button(page, '停止');
    if (stop) await stop.click();
    await sleep(100);
    const still = new Set();
    for (let i = 0; i < 5; ++i) {
      still.add(await preview.evaluate((c) => c.toDataURL()));
      await sleep(60);
    }
    checks.say(frames.size > 1 && still.size === 1, 'the scan changes the preview while it runs and stops with 停止');
  }

  // 复制 puts the code box's text on the clipboard.
  const copy = await button(page, '复制');
  if (!copy || !code || !line) lacking('复制', '复制 button');
  else {
    await page.evaluate(() => navigator.clipboard.writeText('before'));
    await copy.click();
    await sleep(100);
    const got = await page.evaluate(() => navigator.clipboard.readText());
    const shown = (await codeText(page, '编辑框_代码')).replace(/\r\n/g, '\n');
    checks.say(got === shown && got.length > 0, '复制 puts the code on the clipboard', got.slice(0, 60));
  }

  // 保存 offers the files as downloads, their bytes those of the code box.
  const save = await button(page, '保存');
  if (!save || !code || !line) lacking('保存', '保存 button');
  else {
    const folder = mkdtempSync(join(tmpdir(), 'kavelo-downloads-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
    await save.click();
    let files = [];
    for (let i = 0; i < 50 && !files.length; ++i) {
      await sleep(100);
      files = readdirSync(folder).filter((f) => !f.endsWith('.crdownload'));
    }
    await sleep(300);
    files = readdirSync(folder).filter((f) => !f.endsWith('.crdownload'));
    const shown = await programText(page, '编辑框_代码');
    const same = files.some((f) => readFileSync(join(folder, f)).equals(shown));
    checks.say(files.length > 0 && same, '保存 downloads the shown file with its bytes as they are', files.join(' '));
    await cdp.detach();
    rmSync(folder, {recursive: true, force: true});
  }

  // What the user chose survives a reload (local storage).
  if (!content || !line) lacking('the settings', '编辑框_显示内容, or a filled 编辑框_命令行');
  else {
    await content.click({clickCount: 3});
    await page.keyboard.type('88');
    await sleep(50);
    // Reloaded with the window still open: the core kept the change when it
    // came, not at the window's end.
    await page.reload();
    await waitForWindow(page);
    const kept = await codeText(page, '编辑框_显示内容');
    const stored = await page.evaluate(() => localStorage.getItem('kavelo-display'));
    checks.say(kept === '88' && stored !== null, 'the settings survive a reload', `${kept} / ${stored}`);

    // Storage that throws (switched off): the designer starts with its defaults.
    const blocked = await openPage(browser);
    await blocked.evaluateOnNewDocument(() => {
      const refuse = () => {
        throw new DOMException('storage is off', 'SecurityError');
      };
      Storage.prototype.getItem = refuse;
      Storage.prototype.setItem = refuse;
    });
    await openDisplay(blocked);
    const shown = await codeText(blocked, '编辑框_显示内容');
    checks.say(
      shown !== '88' && blocked.errors.length === 0,
      'storage that throws leaves the defaults, no error',
      shown,
    );
    await blocked.close();
  }
  checks.say(page.errors.length === 0, 'the designer logged no errors', page.errors.join('; '));
  await page.close();

  // The designer's own cut of UMing comes under the font's licence too.
  const licence = await (await fetch(new URL('fonts/LICENSE-uming.txt', url))).text();
  checks.say(
    /^uming-subset\.woff2 and uming-display\.woff2: subsets of AR PL uming/.test(licence),
    "the UMing licence note names the designer's subset beside the main window's",
    licence.slice(0, 80),
  );

  // Offline after its first visit: the worker keeps the designer's files too.
  page = await openDisplay();
  const kept = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 100; ++i) {
      for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        if ((await cache.match('kavelo-display.wasm')) && (await cache.match('display.html'))) return true;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    return false;
  });
  checks.say(kept, "the worker keeps the designer's files after its first visit");
  await server.stop();
  await page.reload();
  await waitForWindow(page);
  checks.say(
    (await page.title()).startsWith('Kavelo 整屏设计') && (await named(page, '编辑框_显示内容')) !== null,
    'with the server stopped, display.html shows its window',
  );
  checks.say(page.foreignRequests.length === 0, 'the page asked no other host', page.foreignRequests.join(' '));
  checks.say(page.errors.length === 0, 'offline, the page logged no errors', page.errors.join('; '));
});
