// Plays the scenario table (tests/scenarios/scenarios.tsv) against Kavelo's
// page in headless Chromium, as a user would: each scenario loads the page
// afresh; clicks and keys are real input at the pixels that the window
// description gives the controls. The code boxes and the output box are read
// as the program reads them (GBK bytes), the drawn digit and the greyed pin
// boxes from the page's pixels, message boxes from the page.
//
// Usage: node scenarios.mjs --site DIR --gen KAVELO_GEN [--table FILE]
// Prints one line per check and ends with "N passed, M failed"; the exit
// status is 0 only when every check passed.
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, openPage} from './lib/browser.mjs';
import {Checks, option} from './lib/checks.mjs';
import {capture, clientOrigin, controlRects, programText, waitForWindow} from './lib/page.mjs';
import {SiteServer} from './lib/site_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = option('--site');
const gen = option('--gen');
const table = option('--table', join(here, '..', 'scenarios', 'scenarios.tsv'));
if (!site || !gen) {
  console.error('usage: node scenarios.mjs --site DIR --gen KAVELO_GEN [--table FILE]');
  process.exit(2);
}

const rects = controlRects();
const gbk = new TextDecoder('gbk');
const checks = new Checks();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls `read` until it gives `want` (compared as strings) or `ms` pass.
async function poll(read, want, ms = 3000) {
  const end = Date.now() + ms;
  let got;
  for (;;) {
    got = await read();
    if (String(got) === String(want) || Date.now() > end) return got;
    await sleep(20);
  }
}

class Player {
  constructor(browser, url) {
    this.browser = browser;
    this.url = url;
    this.page = null;
    this.origin = null;
  }

  async start() {
    if (this.page) await this.page.close();
    this.page = await openPage(this.browser);
    await this.page.goto(this.url);
    await waitForWindow(this.page);
    this.origin = await clientOrigin(this.page);
  }

  at(name) {
    const r = rects.get(name);
    return [this.origin.x + r.midX, this.origin.y + r.midY];
  }

  async click(name) {
    const [x, y] = this.at(name);
    await this.page.mouse.click(x, y);
  }

  async text(name) {
    return gbk.decode(await programText(this.page, name));
  }

  async pixel(x, y) {
    const shot = await capture(this.page);
    return shot.at(this.origin.x + x, this.origin.y + y);
  }

  // dp first and a last: 1 where the middle of the segment shows the lit
  // red (255, 6, 6), 0 where it shows the unlit pink (255, 230, 230).
  async drawnDigit() {
    const shot = await capture(this.page);
    let digit = '';
    for (let n = 8; n >= 1; --n) {
      const r = rects.get(`图形按钮${n}`);
      const [red, g, b] = shot.at(this.origin.x + r.midX, this.origin.y + r.midY);
      if (red >= 224 && g <= 48 && b <= 48) digit += '1';
      else if (red >= 224 && g >= 200 && g <= 248 && b >= 200 && b <= 248) digit += '0';
      else digit += '?';
    }
    return digit;
  }

  // The pin boxes that are greyed, of those named: an enabled box is white
  // inside its frame, left of its centred character.
  async greyed(names) {
    const shot = await capture(this.page);
    return names.filter((name) => {
      const r = rects.get(name);
      const [red, g, b] = shot.at(this.origin.x + r.left + 5, this.origin.y + r.midY);
      return !(red === 255 && g === 255 && b === 255);
    });
  }

  async openBox() {
    return this.page.evaluate(() => {
      const d = document.querySelector('dialog.kv-box[open]');
      return d && {title: d.querySelector('.kv-box-caption').textContent,
                   text: d.querySelector('.kv-box-text').textContent,
                   ok: d.querySelector('.kv-box-ok').textContent};
    });
  }

  async outputLines() {
    return (await this.text('编辑框_常用')).split('\r\n');
  }
}

async function programState(page) {
  return page.evaluate(() => [document.body.dataset.kavelo, document.body.dataset.exitCode ?? ''].join(' ').trim());
}

// The table names keys as X11 keysyms, modifiers joined with '+'.
const modifierKeys = {shift: 'Shift', alt: 'Alt', ctrl: 'Control', control: 'Control'};
const keyNames = {Escape: 'Escape', Tab: 'Tab', Return: 'Enter', space: 'Space', Down: 'ArrowDown',
                  Up: 'ArrowUp', Left: 'ArrowLeft', Right: 'ArrowRight', BackSpace: 'Backspace',
                  Delete: 'Delete', Home: 'Home', End: 'End', F4: 'F4'};

async function pressKeysym(page, keysym) {
  const parts = keysym.split('+');
  const key = parts.pop();
  const modifiers = parts.map((m) => modifierKeys[m.toLowerCase()]);
  if (modifiers.includes(undefined)) throw new Error(`unknown modifier in "${keysym}"`);
  const name = keyNames[key] ?? (key.length === 1 ? key : undefined);
  if (!name) throw new Error(`unknown key "${key}"`);
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(name);
  for (const m of modifiers.reverse()) await page.keyboard.up(m);
}

async function step(player, action, args, say) {
  const page = player.page;
  switch (action) {
    case 'choose':
      await player.click('组合框1');
      await page.keyboard.type(args[0], {delay: 20});
      await page.keyboard.press('Enter');
      return;
    case 'click':
      await player.click(args[0]);
      return;
    case 'type': {
      const [box, text = ''] = args;
      await player.click(box);
      await page.keyboard.press('End');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Backspace');
      if (text) await page.keyboard.type(text);
      const got = await poll(() => player.text(box), text);
      say(got === text, `typed "${text}" into ${box}`, `which then holds "${got}"`);
      return;
    }
    case 'locked': {
      const got = await poll(() => player.greyed(args).then((g) => g.join(' ')), args.join(' '));
      say(got === args.join(' '), `greyed: ${args.join(' ')}`, `greyed are only: ${got}`);
      return;
    }
    case 'codes': {
      const want = args.join(' ');
      const read = async () => {
        const texts = [];
        for (const n of ['编辑框_共阴2', '编辑框_共阴', '编辑框_共阳2', '编辑框_共阳']) texts.push(await player.text(n));
        return texts.join(' ');
      };
      const got = await poll(read, want, 5000);
      say(got === want, `code boxes show ${want}`, `not "${got}"`);
      return;
    }
    case 'lit': {
      const got = await poll(() => player.drawnDigit(), args[0]);
      say(got === args[0], `the drawn digit is ${args[0]} (dp .. a)`, `not ${got}`);
      return;
    }
    case 'message': {
      const [title, text] = args;
      const box = await poll(async () => !!(await player.openBox()), true, 10000) && await player.openBox();
      say(!!box, `a message box titled "${title}" appears`);
      if (!box) return;
      say(box.title === title && box.text === text, `its title and text are "${title}", "${text}"`,
          `they are "${box.title}", "${box.text}"`);
      say(box.ok === '确定', 'its one button is 确定', `it is "${box.ok}"`);
      await page.keyboard.press('Enter');
      const gone = await poll(async () => !(await player.openBox()), true, 5000);
      say(gone === true, 'Enter closes it');
      return;
    }
    case 'generated': {
      const expected = execFileSync(gen, ['--pins', args[0], '--encoding', 'gbk']);
      // kavelo-gen ends the table with a line end of its own; the box has none.
      const want = expected.subarray(0, expected.length - 2);
      const got = await programText(page, '编辑框_常用');
      say(Buffer.compare(want, got) === 0,
          `编辑框_常用 holds kavelo-gen's table for the pins ${args[0]} (${got.length} bytes)`,
          `${got.length} bytes, expected ${want.length}`);
      return;
    }
    case 'line': {
      const [n, text = ''] = args;
      const got = (await player.outputLines())[Number(n) - 1];
      say(got === text, `line ${n} of 编辑框_常用: ${text}`, `it is: ${got}`);
      return;
    }
    case 'array': {
      const [name, entries] = args;
      const head = `unsigned char code ${name}[16]={`;
      const line = (await player.outputLines()).find((l) => l.startsWith(head));
      const got = line ? line.slice(head.length).replace(/}.*/, '') : `(no declaration of ${name}[16])`;
      say(got === entries, `编辑框_常用 declares ${name}[16]={${entries}}`, `it has: ${got}`);
      return;
    }
    case 'close': {
      await page.keyboard.press('Escape');
      const state = await poll(() => page.evaluate(() => [document.body.dataset.kavelo, document.body.dataset.exitCode].join(' ')),
                               'closed 0', 5000);
      say(state === 'closed 0', 'Esc closes the window; the program ends with exit code 0', `the page is "${state}"`);
      const shown = await page.$eval('#kavelo-closed', (el) => !el.hidden);
      say(shown, 'the page says that Kavelo has closed and offers to start it again');
      return;
    }
    case 'keys':
      for (const key of args) await pressKeysym(page, key);
      return;
    case 'running': {
      await sleep(200);
      const state = await programState(page);
      say(state.startsWith('running'), 'the window is still shown and the program runs', `the page is "${state}"`);
      return;
    }
    case 'ended': {
      const state = await poll(() => programState(page), 'closed 0', 5000);
      say(state === 'closed 0', 'the program has ended with exit code 0', `the page is "${state}"`);
      return;
    }
    case 'text': {
      const [name, want = ''] = args;
      const got = await poll(() => player.text(name), want);
      say(got === want, `${name} holds "${want}"`, `it holds "${got}"`);
      return;
    }
    default:
      say(false, `cannot read "${action} ${args.join(' ')}"`);
  }
}

const server = new SiteServer(resolve(site));
const url = await server.start();
const browser = await launch();
let count = 0;
let broken = false;
try {
  const player = new Player(browser, url);
  const lines = readFileSync(table, 'utf8').split('\n');
  for (const [i, raw] of lines.entries()) {
    const line = raw.replace(/\r$/, '');
    if (!line || line.startsWith('#')) continue;
    const [action, ...args] = line.split('\t');
    if (action === 'scenario') {
      count += 1;
      console.log(`== [${count}] ${args[0]}`);
      broken = false;
      // A scenario for named back ends only (the system menu is Win32's own).
      if (args[1] && !args[1].split(',').includes('web')) {
        console.log(`-- for ${args[1]} only: skipped`);
        broken = true;
        continue;
      }
      try {
        const started = Date.now();
        await player.start();
        console.log(`-- window shown after ${Date.now() - started} ms`);
      } catch (e) {
        checks.say(false, `[${count}] the page shows the window`, String(e));
        broken = true;
      }
      continue;
    }
    if (broken) continue;
    if (['choose', 'click', 'type', 'close', 'keys'].includes(action)) {
      const box = await player.openBox();
      if (box) {
        checks.say(false, `[${count}] no message box is open before "${action}"; "${box.title}" is`);
        await player.page.keyboard.press('Enter');
      }
      console.log(`-- ${action} ${args.join(' ')}`);
    }
    try {
      await step(player, action, args, (ok, what, why) => checks.say(ok, `[${count}] ${what}`, why));
    } catch (e) {
      checks.say(false, `[${count}] table line ${i + 1}: ${line}`, String(e));
      broken = true;
    }
  }
  const page = player.page;
  if (page) {
    checks.say(page.errors.length === 0, 'the page logged no errors', page.errors.join('; '));
    checks.say(page.foreignRequests.length === 0, 'the page asked no other host for anything',
               page.foreignRequests.join(' '));
  }
} finally {
  await browser.close();
  await server.stop();
}
process.exit(checks.finish());
