// What the browser's window must show and do beyond the scenario table and the
// contract table (tests/contract, which holds the XP look's colours at given
// points too): the look's shading and states, the modal message box, typed Chinese and the clipboard's
// copy of the output box, and closing. Real input by pixel throughout.
//
// Usage: node window_checks.mjs --site DIR
import {openPage} from './lib/browser.mjs';
import {capture, clientOrigin, controlRects, programText, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const kSchemeOneBorder = [123, 158, 189];
const kFace = [236, 233, 216];
const kWhite = [255, 255, 255];
const rects = controlRects();
const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
const brightness = (c) => c[0] + c[1] + c[2];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const gbk = new TextDecoder('gbk');

const run = await siteRun('window_checks.mjs');
const {checks, url, browser} = run;
await browser
  .defaultBrowserContext()
  .overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);

async function fresh() {
  const page = await openPage(browser);
  await page.goto(url);
  await waitForWindow(page);
  const o = await clientOrigin(page);
  const at = (name, dx = null, dy = null) => {
    const r = rects.get(name);
    return [o.x + r.left + (dx ?? Math.floor(r.width / 2)), o.y + r.top + (dy ?? Math.floor(r.height / 2))];
  };
  // The pixels of one control's rectangle, read from a shot of the page.
  const shoot = async (name) => {
    const shot = await capture(page);
    const r = rects.get(name);
    return {
      width: r.width,
      height: r.height,
      at: (x, y) => shot.at(o.x + r.left + x, o.y + r.top + y),
      darkest(margin) {
        let dark = kWhite;
        for (let y = margin; y < r.height - margin; ++y)
          for (let x = margin; x < r.width - margin; ++x)
            if (brightness(this.at(x, y)) < brightness(dark)) dark = this.at(x, y);
        return dark;
      },
    };
  };
  const click = async (name, dx, dy) => page.mouse.click(...at(name, dx, dy));
  const text = async (name) => gbk.decode(await programText(page, name));
  const codes = async () => [await text('编辑框_共阴'), await text('编辑框_共阳')].join(' ');
  const box = () => page.evaluate(() => !!document.querySelector('dialog.kv-box[open]'));
  return {page, o, at, shoot, click, text, codes, box};
}

await run.checked(async () => {
  // ---- the XP look, scheme 1, beyond its colours at given points
  // (tests/contract/native_window.tsv): shading, the grey of disabled text
  // and the button's states, each judged against the others
  {
    const w = await fresh();
    await w.click('编辑框_常用'); // away from the button and the list, which show the focus
    const button = await w.shoot('按钮_确认');
    checks.say(
      brightness(button.at(button.width >> 1, button.height - 2)) < brightness(kWhite),
      'a button face shades darker to the bottom',
    );
    const combo = await w.shoot('组合框1');
    const drop = combo.at(combo.width - 6, 4);
    checks.say(drop[2] > drop[0] && !same(drop, kWhite), 'the list box has a bluish drop button', JSON.stringify(drop));
    const pin = await w.shoot('编辑框1');
    const ink = pin.darkest(2);
    checks.say(
      brightness(ink) < brightness(kFace) && brightness(ink) > 3 * 120,
      'a disabled pin box shows grey text',
      JSON.stringify(ink),
    );

    // Button states: hover, pressed, focus each look different.
    await w.click('编辑框_常用');
    const states = [['normal', await w.shoot('按钮_修改')]];
    await w.page.mouse.move(...w.at('按钮_修改'));
    await sleep(50);
    states.push(['hover', await w.shoot('按钮_修改')]);
    await w.page.mouse.down();
    await sleep(50);
    states.push(['pressed', await w.shoot('按钮_修改')]);
    await w.page.mouse.move(w.o.x + 500, w.o.y + 60);
    await w.page.mouse.up();
    await w.page.evaluate(() => document.querySelector('[data-name="按钮_修改"]').focus());
    await sleep(50);
    states.push(['focus', await w.shoot('按钮_修改')]);
    const mid = states[0][1].width >> 1;
    const key = (s) => JSON.stringify([0, 1, 2, 3, 4, 16, 30].map((y) => s.at(mid, y)));
    for (let i = 0; i < states.length; ++i)
      for (let j = i + 1; j < states.length; ++j)
        checks.say(key(states[i][1]) !== key(states[j][1]), `a button ${states[i][0]} looks unlike ${states[j][0]}`);
    const hot = states[1][1].at(mid, 1);
    const focus = states[3][1].at(mid, 1);
    checks.say(hot[0] > hot[2], 'the mouse lights a warm ring inside the border', JSON.stringify(hot));
    checks.say(focus[2] > focus[0], 'the focus shows a blue ring', JSON.stringify(focus));

    // Esc on the open list, and with Ctrl, Alt or Shift: tests/contract/native_window.tsv.
    await w.page.close();
  }

  // ---- the modal message box (the segment clicks and the list's choices:
  // tests/contract/native_window.tsv, tests/scenarios/scenarios.tsv)
  {
    const w = await fresh();
    // An invalid pin map: the box is modal.
    await w.click('按钮_修改');
    await w.click('编辑框2');
    await w.page.keyboard.press('End');
    await w.page.keyboard.press('Backspace');
    await w.page.keyboard.type('0');
    await w.click('图形按钮7');
    checks.say(await w.box(), 'an invalid pin map opens the message box');
    await w.page.keyboard.down('Control');
    await w.page.keyboard.press('KeyC');
    await w.page.keyboard.up('Control');
    const copied = await w.page.evaluate(() => navigator.clipboard.readText());
    const rule = '---------------------------\n';
    checks.say(
      copied === `${rule}错误！\n${rule}管脚定义重复！\n${rule}确定   \n${rule}`,
      'Ctrl+C copies the box as a Windows message box does',
      JSON.stringify(copied),
    );
    const before = await w.codes();
    await w.click('图形按钮4');
    await w.page.keyboard.press('Tab');
    await w.page.keyboard.press('Escape');
    await sleep(100);
    checks.say(
      (await w.codes()) === before && (await w.page.evaluate(() => document.body.dataset.kavelo)) === 'running',
      'while the box is up no click or key reaches the window',
    );
    checks.say(!(await w.box()), 'Esc closes the box');
    await w.click('图形按钮4');
    const ok = await w.page.$eval('dialog.kv-box[open] .kv-box-ok', (el) => {
      const r = el.getBoundingClientRect();
      return {x: r.left, y: r.top, w: r.width, h: r.height};
    });
    const boxShot = await capture(w.page);
    const okAt = (x, y) => boxShot.at(ok.x + x, ok.y + y);
    checks.say(
      [okAt(ok.w >> 1, 0), okAt(ok.w >> 1, ok.h - 1), okAt(0, ok.h >> 1), okAt(ok.w - 1, ok.h >> 1)].every((c) =>
        same(c, kSchemeOneBorder),
      ) && same(okAt(0, 0), kFace),
      "the box's OK button has the XP look",
    );
    await w.page.mouse.click(ok.x + ok.w / 2, ok.y + ok.h / 2);
    checks.say(!(await w.box()), 'a click on 确定 closes the box');
    await w.page.close();
  }

  // ---- typed Chinese in the output box's bytes, its copy with LF line ends
  // (its text at start, Enter, Ctrl+A, the pin boxes' limit, the undo after a
  // program write, input methods and Tab: tests/contract/native_window.tsv)
  {
    const w = await fresh();
    const start = await programText(w.page, '编辑框_常用');
    await w.click('编辑框_常用');
    await w.page.keyboard.down('Control');
    await w.page.keyboard.press('End');
    await w.page.keyboard.up('Control');
    await w.page.keyboard.press('Enter');
    await w.page.keyboard.type('中文x');
    const typed = await programText(w.page, '编辑框_常用');
    const want = Buffer.concat([start, Buffer.from([0x0d, 0x0a, 0xd6, 0xd0, 0xce, 0xc4, 0x78])]);
    checks.say(
      Buffer.compare(typed, want) === 0,
      'Enter starts a line (CR LF); typed Chinese reads back as GBK',
      typed.subarray(-9).toString('hex'),
    );
    await w.page.keyboard.down('Control');
    await w.page.keyboard.press('a');
    await w.page.keyboard.up('Control');
    await w.page.keyboard.down('Control');
    await w.page.keyboard.press('KeyC');
    await w.page.keyboard.up('Control');
    const copied = await w.page.evaluate(() => navigator.clipboard.readText());
    const lines = gbk.decode(typed).split('\r\n');
    checks.say(
      copied === lines.join('\n'),
      'Ctrl+C copies the output box with LF line ends, as editors here expect',
      JSON.stringify(copied.slice(0, 40)),
    );

    await w.page.mouse.click(
      ...(await w.page.$eval('.kv-caption-close', (el) => {
        const r = el.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      })),
    );
    checks.say(
      (await w.page.evaluate(() => document.body.dataset.kavelo + document.body.dataset.exitCode)) === 'closed0',
      'the close button closes the window; the program ends with exit code 0',
    );
    await w.page.click('#kavelo-closed .kavelo-restart');
    await waitForWindow(w.page);
    checks.say(true, 'after closing, the page starts Kavelo again');
    checks.say(w.page.errors.length === 0, 'the page logged no errors', w.page.errors.join('; '));
    await w.page.close();
  }
});
