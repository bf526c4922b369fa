// The display designer's update after a keystroke in headless Chromium,
// beside the main page's generate button in the same run (goal: within one
// frame, 16 ms). Both pages are the built site's, in two tabs of one browser,
// driven by real input (puppeteer's keyboard and mouse).
//
// The designer (display.html) is set to its largest output with the keys:
// the decoder preset (eight digits) and 扫描模块 in their lists, a text of
// letters (which needs the ASCII table) in 显示内容, and display.c, then
// display.h, in the code box. Each sample types one digit into 显示内容, the
// time taken in the page from the key's event:
//  - handled: the input event has been through the program (its handler
//    ran; the preview now shows the new digits, the code box the module);
//  - frame: the next animation frame after it begins, and painted: a task
//    after that frame (its paint done).
// The yardstick: a click on 按钮_生成断码表 (from the press) until the output
// box holds the new table, then the same frames. Samples are taken in rounds
// that interleave the three cases; medians and ratios are printed.
// Usage: node bench/web/display_update.mjs --site build/web/site [--samples N]
import {resolve} from 'node:path';
import {launch} from '../../tests/web/lib/browser.mjs';
import {option} from '../../tests/web/lib/checks.mjs';
import {waitForWindow} from '../../tests/web/lib/page.mjs';
import {SiteServer} from '../../tests/web/lib/site_server.mjs';

const site = resolve(option('--site', 'build/web/site'));
const samples = Number(option('--samples', '30'));
const round = 10;
const frameMs = 16;
const baseText = 'HELLO.1';
const typed = '23456789';

// In the page: the time of the last key or press, and the samples the
// page takes once armed. `watch` names the box whose new field (a program's
// write makes one) ends the wait; without it, the input event's end does.
function instrument(watch) {
  const b = {armed: false, t0: 0, samples: [], waiting: null};
  window.kaveloBench = b;
  const from = (e) => {
    if (b.armed) b.t0 = e.timeStamp;
  };
  addEventListener('keydown', from, true);
  addEventListener('mousedown', from, true);
  const handled = () => {
    if (!b.armed) return;
    b.armed = false;
    const s = {handled: performance.now() - b.t0};
    requestAnimationFrame(() => {
      s.frame = performance.now() - b.t0;
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        s.painted = performance.now() - b.t0;
        b.samples.push(s);
        if (b.waiting) b.waiting();
      };
      channel.port2.postMessage(0);
    });
  };
  if (watch) {
    const box = document.querySelector(`#kavelo-window [data-name="${watch}"]`);
    new MutationObserver(handled).observe(box, {childList: true, subtree: true});
  } else {
    // Bubbling to the document, after the field's own listeners, which run
    // the program's handler.
    document.addEventListener('input', handled);
  }
}

// Arms the page, runs `input` and waits for its sample.
async function sample(page, input) {
  const n = await page.evaluate(() => {
    window.kaveloBench.armed = true;
    return window.kaveloBench.samples.length;
  });
  await input();
  await page.evaluate(
    (count) =>
      new Promise((done) => {
        const b = window.kaveloBench;
        if (b.samples.length > count) return done();
        b.waiting = () => {
          b.waiting = null;
          done();
        };
      }),
    n,
  );
  return page.evaluate(() => window.kaveloBench.samples.at(-1));
}

const control = (page, name) => page.$(`#kavelo-window [data-name="${name}"]`);
async function middle(page, name) {
  const box = await (await control(page, name)).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const codeText = (page) => page.evaluate(() => window.kavelo.textHex('编辑框_代码'));
const preview = (page) =>
  page.$eval('#kavelo-window [data-name="图形按钮_预览"]', (el) =>
    (el.tagName === 'CANVAS' ? el : el.querySelector('canvas')).toDataURL(),
  );

// An item of a drop-down list chosen with the keys: the list opened by a
// click, Home, Down to the item, Enter.
async function choose(page, name, item) {
  await page.mouse.click(...(await middle(page, name)));
  await page.keyboard.press('Home');
  for (let i = 0; i < item; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await frames(page);
  await frames(page);
}

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
};

const server = new SiteServer(site);
const url = await server.start();
const browser = await launch();
try {
  const main = await browser.newPage();
  await main.goto(url);
  await waitForWindow(main);
  await main.evaluate(instrument, '编辑框_常用');
  const display = await browser.newPage();
  await display.goto(new URL('display.html', url).href);
  await waitForWindow(display);
  await display.evaluate(instrument, null);
  // The decoder preset is the second item, 扫描模块 the second content.
  await choose(display, '组合框_预设', 1);
  await choose(display, '组合框_内容', 1);
  await display.mouse.click(...(await middle(display, '编辑框_显示内容')));
  await display.keyboard.down('Control');
  await display.keyboard.press('a');
  await display.keyboard.up('Control');
  await display.keyboard.type(baseText);
  await frames(display);

  const clicks = [];
  const keys = [[], []];
  const codeBytes = [0, 0];
  let next = 0;
  while (clicks.length < samples) {
    await main.bringToFront();
    const at = await middle(main, '按钮_生成断码表');
    for (let i = 0; i < round; ++i) {
      clicks.push(await sample(main, () => main.mouse.click(...at)));
      await frames(main);
    }
    const table = await main.evaluate(() => window.kavelo.text('编辑框_常用').length);
    if (table !== 462) throw new Error(`the output box holds ${table} bytes, not the table's 462`);
    await display.bringToFront();
    for (let file = 0; file < 2; ++file) {
      await choose(display, '组合框_文件', file);
      await display.mouse.click(...(await middle(display, '编辑框_显示内容')));
      await display.keyboard.press('End');
      const code = await codeText(display);
      for (let i = 0; i < round; ++i) {
        const before = await preview(display);
        keys[file].push(await sample(display, () => display.keyboard.press(typed[next++ % typed.length])));
        if ((await preview(display)) === before) throw new Error('the key left the preview unchanged');
        if ((await codeText(display)) !== code || !code) throw new Error('the code box lost the module');
        await display.keyboard.press('Backspace');
        await frames(display);
      }
      codeBytes[file] = code.length / 2;
    }
  }

  const ms = (x) => `${x.toFixed(2)} ms`;
  const med = (list, field) => median(list.map((s) => s[field]));
  console.log(`samples: ${clicks.length} of each, in rounds of ${round}; medians from the input event`);
  const yard = {handled: med(clicks, 'handled'), frame: med(clicks, 'frame'), painted: med(clicks, 'painted')};
  console.log(
    `generate button (yardstick): to the table ${ms(yard.handled)}, ` +
      `next frame ${ms(yard.frame)}, painted ${ms(yard.painted)}`,
  );
  ['display.c', 'display.h'].forEach((name, file) => {
    console.log(`keystroke, ${name} in the code box (${codeBytes[file]} bytes):`);
    for (const [field, what] of [
      ['handled', 'handled    '],
      ['frame', 'next frame '],
      ['painted', 'painted    '],
    ]) {
      const m = med(keys[file], field);
      const ratio = (m / yard[field]).toFixed(1);
      const share = ((100 * m) / frameMs).toFixed(1);
      console.log(`  ${what} ${ms(m)} (${ratio}x the click; goal: under ${frameMs} ms, ${share}%)`);
    }
  });
} finally {
  await browser.close();
  await server.stop();
}
