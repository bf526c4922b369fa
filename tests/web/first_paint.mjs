// The window drawn into the page by the build: shown, with its fonts, before
// the program has loaded; the same pixels as the program's window, which
// takes its place; the presses made on its controls before then reach the
// program as if made on its window, while its edit boxes and the keys show
// that they take nothing yet; a program that cannot start takes the drawn
// window away with it.
//
// Usage: node first_paint.mjs --site DIR [--shots DIR]
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {Checks, option} from './lib/checks.mjs';
import {controlRects, waitForWindow} from './lib/page.mjs';
import {SiteServers} from './lib/site_server.mjs';

const site = option('--site');
if (!site) {
  console.error('usage: node first_paint.mjs --site DIR [--shots DIR]');
  process.exit(2);
}
const shots = option('--shots');
const checks = new Checks();
const rects = controlRects();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const work = mkdtempSync(join(tmpdir(), 'kavelo-first-paint-'));

// A page in a context of its own: no worker of an earlier visit answers it.
async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    await context.close();
  };
  return page;
}

// A page whose kavelo.wasm waits until `release()`.
async function heldPage(browser, url, ratio = 1) {
  const page = await freshPage(browser);
  await page.setViewport({width: 1024, height: 768, deviceScaleFactor: ratio});
  await page.setRequestInterception(true);
  let release;
  const held = new Promise((r) => {
    release = r;
  });
  page.on('request', async (r) => {
    if (r.url().endsWith('/kavelo.wasm')) await held;
    r.continue();
  });
  page.release = release;
  await page.goto(url, {waitUntil: 'load'});
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page;
}

// The frame's rectangle on the page, whichever window it is.
const frameRect = (page) =>
  page.$eval('.kv-frame:not([hidden])', (el) => {
    const r = el.getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
const shot = async (page, clip) => Buffer.from(await page.screenshot({type: 'png', clip}));

// What the window holds, as the user and the program see it.
const windowState = (page) =>
  page.evaluate(() => {
    const out = {
      state: document.body.dataset.kavelo,
      focus: document.activeElement?.closest('[data-name]')?.dataset.name || '',
    };
    for (const el of document.querySelectorAll('#kavelo-window [data-name]')) {
      const name = el.dataset.name;
      if (el.getAttribute('aria-pressed')) out[name] = el.getAttribute('aria-pressed');
      const field = el.querySelector('input, textarea');
      if (field) out[name] = `${field.value}${field.disabled ? ' (disabled)' : ''}`;
    }
    const combo = document.querySelector('#kavelo-window .kv-combo-field');
    out.combo = combo ? combo.textContent : '';
    return out;
  });

// Input on the window: presses at controls (by name, or [name, dx, dy] from
// its corner), double presses, drags from one control to another, typed
// text and keys (with the modifiers held: 'Shift+Home', 'Control+a').
async function play(page, steps) {
  const f = await frameRect(page);
  const point = (at) => {
    const [name, dx, dy] = Array.isArray(at) ? at : [at];
    const r = rects.get(name);
    return [f.x + 3 + (dx === undefined ? r.midX : r.left + dx), f.y + 29 + (dy === undefined ? r.midY : r.top + dy)];
  };
  for (const s of steps) {
    if (s.type) {
      await page.keyboard.type(s.type);
    } else if (s.press) {
      const keys = s.press.split('+');
      for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
      await page.keyboard.press(keys.at(-1));
      for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
    } else if (s.drag) {
      const [from, to] = s.drag.map(point);
      await page.mouse.move(...from);
      await page.mouse.down();
      await page.mouse.move(...to, {steps: 5});
      await page.mouse.up();
    } else if (s.dblclick) {
      await page.mouse.click(...point(s.dblclick), {count: 2});
    } else {
      await page.mouse.click(...point(s.click));
    }
  }
}

// On the drawn window, what it does not take shows as not taken: its boxes
// read-only under the busy cursor, none of them focused or with a selection,
// and the loading note up.
const drawnRefusal = (page) =>
  page.evaluate(() => {
    const fields = [...document.querySelectorAll('#kavelo-prerendered .kv-field')];
    return {
      readOnly: fields.every((f) => f.readOnly || f.disabled),
      busy: fields.every((f) => getComputedStyle(f).cursor === 'progress'),
      // The page's own link under the window may take a Tab; the drawn window takes nothing.
      unfocused: document.activeElement === document.body || !document.activeElement.closest('.kv-frame'),
      unselected: fields.every((f) => f.selectionStart === f.selectionEnd),
      noted: getComputedStyle(document.getElementById('kavelo-loading')).opacity === '1',
    };
  });

const servers = new SiteServers();
const serve = (root) => servers.serve(root);

const browser = await launch();
try {
  const url = await serve(resolve(site));

  // The drawn window, then the program's in its place: the same pixels.
  for (const ratio of [1, 2]) {
    const page = await heldPage(browser, url, ratio);
    const drawn = await page.evaluate(() => ({
      state: document.body.dataset.kavelo,
      prerendered: !!document.querySelector('#kavelo-prerendered:not([hidden])'),
      fonts: [...document.fonts]
        .filter((f) => f.status === 'loaded')
        .map((f) => f.family)
        .join(', '),
    }));
    checks.say(
      drawn.state === 'loading' && drawn.prerendered && /Kavelo UMing/.test(drawn.fonts),
      `ratio ${ratio}: the window shows with its fonts before the program has loaded`,
      JSON.stringify(drawn),
    );
    const clip = await frameRect(page);
    const before = await shot(page, clip);
    page.release();
    await waitForWindow(page);
    const after = await shot(page, clip);
    const live = await frameRect(page);
    checks.say(
      JSON.stringify(live) === JSON.stringify(clip) && before.equals(after),
      `ratio ${ratio}: the program's window takes the drawn one's place with the same pixels`,
      `${JSON.stringify(clip)} then ${JSON.stringify(live)}`,
    );
    const left = await page.$$eval('#kavelo-prerendered', (els) => els.length);
    checks.say(left === 0, `ratio ${ratio}: the drawn window is gone once the program's is up`);
    if (shots) {
      writeFileSync(join(shots, `first-paint-drawn-${ratio}x.png`), before);
      writeFileSync(join(shots, `first-paint-program-${ratio}x.png`), after);
    }
    await page.close();
  }

  // Input made before the program is up either has the effect it has on the
  // program's window or is visibly not taken: each sequence played on a held
  // page and, as far as the drawn window takes it (`taken`, all of it when
  // not given), on a page that is up, the outcomes compared. Presses on the
  // controls are held for the program; keys, and presses in the edit boxes,
  // need the browser's own editing in the program's boxes, and the drawn
  // window takes none of them.
  const enable = {click: '按钮_修改'};
  const sequences = [
    {
      what: 'presses on two segments, the list opened and an item chosen',
      steps: [{click: '图形按钮1'}, {click: '图形按钮7'}, {click: '组合框1'}, {click: ['组合框1', 20, 40]}],
    },
    {
      what: 'a press on a disabled pin box, then the button that enables them and a segment',
      steps: [{click: '编辑框1'}, enable, {click: '图形按钮8'}],
    },
    {
      what: 'a press in a pin box, typing past its limit, Tab and typing',
      steps: [
        enable,
        {click: '编辑框3'},
        {press: 'Backspace'},
        {type: '9'},
        {click: '编辑框_共阴2'},
        {press: 'Tab'},
        {type: 'ab'},
      ],
      taken: [enable],
    },
    {
      what: 'caret keys: End, Backspace, Home, typing, the arrows, Delete',
      steps: [
        enable,
        {click: '编辑框1'},
        {press: 'End'},
        {press: 'Backspace'},
        {press: 'Home'},
        {type: '7'},
        {press: 'ArrowLeft'},
        {press: 'ArrowRight'},
        {press: 'Delete'},
      ],
      taken: [enable],
    },
    {
      what: 'a selection by keys (Shift+Home, Ctrl+A) typed over',
      steps: [enable, {click: '编辑框2'}, {press: 'Shift+Home'}, {type: '5'}, {press: 'Control+a'}, {type: '6'}],
      taken: [enable],
    },
    {
      what: 'a double press in a pin box typed over, a drag across the output box, Delete',
      steps: [
        enable,
        {dblclick: '编辑框4'},
        {type: '3'},
        {
          drag: [
            ['编辑框_常用', 10, 12],
            ['编辑框_常用', 200, 40],
          ],
        },
        {press: 'Delete'},
      ],
      taken: [enable],
    },
    {what: 'Esc, which would close the window', steps: [{press: 'Escape'}], taken: []},
  ];
  for (const s of sequences) {
    const taken = s.taken || s.steps;
    const ready = await freshPage(browser);
    await ready.goto(url);
    await waitForWindow(ready);
    await play(ready, taken);
    await sleep(200);
    const expected = await windowState(ready);
    await ready.close();

    const held = await heldPage(browser, url);
    await play(held, s.steps);
    const waiting = await held.evaluate(() => document.body.dataset.kavelo);
    const refusal = await drawnRefusal(held);
    held.release();
    await held.waitForFunction(() => document.body.dataset.kavelo !== 'loading', {timeout: 20000});
    await sleep(300);
    const got = await windowState(held);
    const how = taken === s.steps ? 'the same outcome as on its window' : 'what it does not take visibly not taken';
    checks.say(
      waiting === 'loading' && JSON.stringify(got) === JSON.stringify(expected),
      `${s.what} before the program is up: ${how}`,
      `${waiting}: ${JSON.stringify(got)} for ${JSON.stringify(expected)}`,
    );
    if (taken !== s.steps) {
      checks.say(
        Object.values(refusal).every(Boolean),
        `${s.what}: the drawn boxes show that they take nothing yet`,
        JSON.stringify(refusal),
      );
    }
    checks.say(held.errors.length === 0, `${s.what}: no errors on the page`, held.errors.join('; '));
    await held.close();
  }

  // A program that cannot start: the drawn window goes, the note says so.
  const damaged = join(work, 'damaged');
  cpSync(resolve(site), damaged, {recursive: true});
  const wasm = readFileSync(join(damaged, 'kavelo.wasm'));
  writeFileSync(
    join(damaged, 'kavelo.wasm'),
    Buffer.concat([wasm.subarray(0, 8), Buffer.alloc(64, 0xff), wasm.subarray(72)]),
  );
  const page = await freshPage(browser);
  await page.goto(await serve(damaged));
  await page.waitForSelector('body[data-kavelo="failed"]', {timeout: 20000}).catch(() => {});
  const shown = await page.evaluate(() => ({
    failed: !!document.querySelector('#kavelo-failed')?.getClientRects().length,
    drawn: !!document.querySelector('#kavelo-prerendered')?.getClientRects().length,
  }));
  checks.say(
    shown.failed && !shown.drawn,
    'a damaged kavelo.wasm: the drawn window goes and the failure note shows',
    JSON.stringify(shown),
  );
  if (shots) writeFileSync(join(shots, 'first-paint-failed.png'), await page.screenshot({type: 'png'}));
  await page.close();
} catch (e) {
  checks.say(false, 'the checks ran to their end', e.stack);
} finally {
  await browser.close();
  await servers.stopAll();
  rmSync(work, {recursive: true, force: true});
}
process.exit(checks.finish());
