// The browser build's driver: kavelo-storm-remote (the shared storm, or with
// --scenarios TABLE the shared scenario player, tests/driven) sends one
// action a line; this driver performs it in headless Chromium as real input
// and answers with what the window shows, one JSON line
// (tests/driven/README.md).
//
// Usage: node storm.mjs --site DIR --remote KAVELO_STORM_REMOTE [REMOTE_ARGS...]
// The exit status is the remote's: 0 every check passed, 1 a difference (the
// report is on standard error), 2 a broken exchange.
import {spawn} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {resolve} from 'node:path';
import {createInterface} from 'node:readline';
import {launch, openPage} from './lib/browser.mjs';
import {option} from './lib/checks.mjs';
import {capture, clientOrigin, waitForWindow} from './lib/page.mjs';
import {SiteServer} from './lib/site_server.mjs';

const site = option('--site');
const remote = option('--remote');
if (!site || !remote) {
  console.error('usage: node storm.mjs --site DIR --remote KAVELO_STORM_REMOTE [REMOTE_ARGS...]');
  process.exit(2);
}
const remoteArgs = process.argv.slice(process.argv.indexOf(remote) + 1);
// A table names its window in its first directive line (`window	display`);
// the display designer's is display.html.
const table = remoteArgs.includes('--scenarios') ? remoteArgs[remoteArgs.indexOf('--scenarios') + 1] : null;
const firstLine = table
  ? readFileSync(table, 'utf8')
      .split('\n')
      .find((l) => l.trim() !== '' && !l.startsWith('#'))
  : '';
const windowName = /^window\t(\S+)/.exec(firstLine || '')?.[1] || 'main';

const server = new SiteServer(resolve(site));
const url = await server.start();
const browser = await launch();
let page;
let origin;
// What every page opened so far has logged as errors, or asked of other hosts.
const pageErrors = [];
const foreignRequests = [];

// The program afresh: a new page, as a user who opens the site again, with
// an empty settings store. The window whose program the page runs.
let shownWindow = windowName;
async function start(window = windowName) {
  shownWindow = window;
  if (page) {
    pageErrors.push(...page.errors);
    foreignRequests.push(...page.foreignRequests);
    await page.close();
  }
  page = await openPage(browser);
  // Every scenario starts with nothing kept: the settings a scenario before
  // left in local storage would stand in for the defaults it expects.
  const cdp = await page.createCDPSession();
  await cdp.send('Storage.clearDataForOrigin', {origin: new URL(url).origin, storageTypes: 'local_storage'});
  await cdp.detach();
  await page.goto(url + (window === 'display' ? 'display.html' : ''));
  await waitForWindow(page);
  origin = await clientOrigin(page);
}
await start();
const at = (x, y) => [origin.x + x, origin.y + y];

// Lets the page handle the input and what it queued (the list's posted
// choice, a redraw) before the window is read.
const settle = () =>
  page.evaluate(() => new Promise((done) => setTimeout(() => requestAnimationFrame(() => done()), 0)));

// What the window shows, in the storm's terms. Texts the program reads (the
// code boxes, the output box) are its GBK bytes decoded; the pin boxes show
// what the user typed.
async function observe() {
  const state = await page.evaluate((main) => {
    const gbk = new TextDecoder('gbk');
    const client = document.getElementById('kavelo-window');
    const shown = document.body.dataset.kavelo === 'running' && !!client && !client.closest('[hidden]');
    const named = (name) => document.querySelector(`#kavelo-window [data-name="${name}"]`);
    const programText = (name) => gbk.decode(window.kavelo.text(name));
    const state = {
      window_shown: shown,
      list_open: false,
      list_highlight: -1,
      list_rows: [],
      selection: -1,
      focus: '',
      pins: [],
      pins_enabled: [],
      segments: '',
      codes: [],
      output: '',
      engine_bits: null,
      answered_boxes: [],
      box: null,
    };
    const box = document.querySelector('dialog.kv-box[open]');
    if (box) {
      state.box = {
        title: box.querySelector('.kv-box-caption').textContent,
        text: box.querySelector('.kv-box-text').textContent,
        buttons: box.querySelectorAll('button').length,
      };
    }
    // Every window's edit boxes (as the program reads them), combo boxes and
    // enabled states, by name.
    state.edits = {};
    state.combos = {};
    state.enabled = {};
    if (shown) {
      for (const el of client.querySelectorAll('[data-name]')) {
        const name = el.dataset.name;
        if (!el.classList.contains('kv-control')) continue;
        state.enabled[name] = !el.classList.contains('kv-disabled');
        if (el.classList.contains('kv-edit')) state.edits[name] = programText(name);
        if (el.classList.contains('kv-combo')) {
          const text = el.querySelector('.kv-combo-field').textContent;
          const items = [...el.querySelectorAll('.kv-item')];
          state.combos[name] = text === '' ? -1 : items.findIndex((r) => r.textContent === text);
        }
      }
    }
    // The open list (the main window: 组合框1's, open or not): whether it
    // is open, its highlight, the rows it shows whole and its height.
    const origin = shown ? client.getBoundingClientRect() : null;
    const reportList = (combo) => {
      const list = combo.querySelector('.kv-combo-list');
      state.list_open = !list.hidden;
      if (!state.list_open) return;
      const rows = [...list.querySelectorAll('.kv-item')];
      state.list_highlight = rows.findIndex((r) => r.classList.contains('kv-hot'));
      const view = list.getBoundingClientRect();
      state.list_height = Math.round(view.bottom - combo.getBoundingClientRect().top);
      rows.forEach((r, i) => {
        const b = r.getBoundingClientRect();
        if (b.top >= view.top && b.bottom <= view.bottom)
          state.list_rows.push({
            row: i,
            x: Math.floor(b.left + b.width / 2 - origin.left),
            y: Math.floor(b.top + b.height / 2 - origin.top),
          });
      });
    };
    if (!main) {
      // Reported by name, another window leaves out the main window's fields.
      for (const f of ['selection', 'pins', 'pins_enabled', 'segments', 'codes', 'output']) delete state[f];
      const open =
        shown && [...client.querySelectorAll('.kv-combo')].find((c) => !c.querySelector('.kv-combo-list').hidden);
      if (open) reportList(open);
      const active = document.activeElement;
      const owner = active && active.closest('#kavelo-window [data-name]');
      state.focus = owner ? owner.dataset.name : '';
      return state;
    }
    if (!shown) {
      state.pins = Array(8).fill('');
      state.pins_enabled = Array(8).fill(false);
      state.segments = '????????';
      state.codes = Array(4).fill('');
      return state;
    }
    const combo = named('组合框1');
    reportList(combo);
    const rows = [...combo.querySelectorAll('.kv-item')];
    const field = combo.querySelector('.kv-combo-field').textContent;
    state.selection = field === '' ? -1 : rows.findIndex((r) => r.textContent === field);
    const active = document.activeElement;
    const owner = active && active.closest('#kavelo-window [data-name]');
    state.focus = owner ? owner.dataset.name : '';
    for (let n = 1; n <= 8; ++n) {
      const box = named(`编辑框${n}`);
      const input = box.querySelector('input');
      state.pins.push(input.value);
      // Locked, a pin box is read-only rather than disabled: its element says so.
      state.pins_enabled.push(!box.classList.contains('kv-disabled'));
      // The middle of the segment's shape shows the lit red or the unlit pink.
      const canvas = named(`图形按钮${n}`);
      const [r, g, b] = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
      state.segments += r === 255 && g === 6 && b === 6 ? '1' : r === 255 && g === 230 && b === 230 ? '0' : '?';
    }
    state.codes = ['编辑框_共阴2', '编辑框_共阴', '编辑框_共阳2', '编辑框_共阳'].map(programText);
    state.output = programText('编辑框_常用');
    // The lines the output box shows: a hidden copy of its field with its
    // text, as wide inside (no scroll bar), no taller than the text, measured
    // against one line.
    const outputField = named('编辑框_常用').querySelector('textarea');
    if (outputField) {
      const copy = outputField.cloneNode();
      const style = getComputedStyle(outputField);
      const inside = outputField.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      copy.style.cssText += `;position:absolute;visibility:hidden;overflow:hidden;box-sizing:content-box;height:0;width:${inside}px`;
      outputField.parentNode.appendChild(copy);
      const padding = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
      copy.value = 'x';
      const one = copy.scrollHeight - padding;
      copy.value = outputField.value;
      const all = copy.scrollHeight - padding;
      copy.remove();
      state.output_lines = one > 0 ? Math.round(all / one) : null;
    }
    return state;
  }, shownWindow === 'main');
  // What the clipboard holds, where the page may read it.
  state.clipboard = await page.evaluate(() => navigator.clipboard.readText().catch(() => null));
  if (state.clipboard === null) delete state.clipboard;
  return state;
}

async function withModifiers(modifiers, act) {
  for (const m of modifiers) await page.keyboard.down(m);
  try {
    await act();
  } finally {
    for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
  }
}

// The page as shown, for probes: one shot serves the probes that follow
// each other, until the next input.
let shot = null;
// The colour the last probe read, for the state that answers it.
let probed = null;

async function perform(action) {
  if (action.do !== 'probe' && action.do !== 'observe') shot = null;
  switch (action.do) {
    case 'observe':
      return;
    case 'probe':
      shot ??= await capture(page);
      probed = shot.at(...at(action.x, action.y));
      return;
    case 'press':
      await page.mouse.move(...at(action.x, action.y));
      await page.mouse.down();
      return;
    case 'release':
      await page.mouse.move(...at(action.x, action.y));
      await page.mouse.up();
      return;
    case 'restart':
      await start(action.window || 'main');
      return;
    case 'tick': {
      // The window's timer has raised `count` more ticks, each handled.
      const from = await page.evaluate(() => window.kavelo.ticks());
      await page.waitForFunction((n) => window.kavelo.ticks() >= n, {timeout: 20000}, from + action.count);
      return;
    }
    case 'click':
      await page.mouse.click(...at(action.x, action.y));
      return;
    case 'double_click':
      await page.mouse.click(...at(action.x, action.y), {count: 2});
      return;
    case 'key':
      await withModifiers(action.modifiers || [], () => page.keyboard.press(action.key));
      return;
    case 'type':
      await page.keyboard.type(action.text);
      return;
    case 'commit':
      if (action.composition) {
        // The letters composed one by one, then the commit replaces them.
        const cdp = await page.createCDPSession();
        const letters = action.composition;
        for (let n = 1; n <= letters.length; ++n)
          await cdp.send('Input.imeSetComposition', {text: letters.slice(0, n), selectionStart: n, selectionEnd: n});
        await cdp.send('Input.insertText', {text: action.text});
        await cdp.detach();
      } else {
        await page.keyboard.sendCharacter(action.text);
      }
      return;
    case 'paste':
      await page.evaluate((t) => navigator.clipboard.writeText(t), action.text);
      await withModifiers(['Control'], () => page.keyboard.press('KeyV'));
      return;
    case 'answer_box':
      if (action.how === 'click') {
        const ok = await page.$('dialog.kv-box[open] .kv-box-ok');
        if (ok) {
          const b = await ok.boundingBox();
          await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
        }
      } else {
        await page.keyboard.press(action.how === ' ' ? 'Space' : action.how);
      }
      return;
    default:
      throw new Error(`unknown action ${JSON.stringify(action)}`);
  }
}

await browser
  .defaultBrowserContext()
  .overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
const storm = spawn(remote, remoteArgs, {stdio: ['pipe', 'pipe', 'inherit']});
const exited = new Promise((done) => storm.on('exit', (code) => done(code ?? 2)));
const lines = createInterface({input: storm.stdout});
let status;
try {
  for await (const line of lines) {
    const action = JSON.parse(line);
    if (action.do === 'end') break;
    await perform(action);
    await settle();
    const state = await observe();
    state.pixel = probed;
    probed = null;
    if (process.env.KAVELO_STORM_TRACE)
      console.error(`trace: ${line} -> box ${JSON.stringify(state.box)}, focus ${state.focus}`);
    storm.stdin.write(`${JSON.stringify(state)}\n`);
  }
} catch (e) {
  console.error(`storm.mjs: ${e.stack}`);
  storm.kill();
} finally {
  storm.stdin.end();
  status = await exited;
  pageErrors.push(...page.errors);
  foreignRequests.push(...page.foreignRequests);
  if (pageErrors.length) console.error(`storm.mjs: the page logged: ${pageErrors.join('; ')}`);
  if (foreignRequests.length) console.error(`storm.mjs: the page asked other hosts: ${foreignRequests.join(' ')}`);
  await browser.close();
  await server.stop();
}
process.exit((pageErrors.length || foreignRequests.length) && status === 0 ? 1 : status);
