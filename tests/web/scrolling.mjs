// The output box and the open list as a Windows user expects them: the wheel
// scrolls the output box (which shows no scroll bar); the open list scrolls by
// whole items (its top row whole, a row below the last whole one may show
// in part, as in a Windows list), also after the wheel, and its field follows the
// highlight moved by keys until Esc takes it back. The designer's code boxes
// do not wrap: a long line stays one line, with the browser's scroll bars,
// and the keys scroll it sideways; the output box still wraps.
//
// Usage: node scrolling.mjs --site DIR
import {openPage} from './lib/browser.mjs';
import {clientOrigin, controlRects, programText, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const rects = controlRects();
const run = await siteRun('scrolling.mjs');
const {checks, url, browser} = run;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
await run.checked(async () => {
  const page = await openPage(browser);
  await page.goto(url);
  await waitForWindow(page);
  const o = await clientOrigin(page);
  const at = (name) => [o.x + rects.get(name).midX, o.y + rects.get(name).midY];

  // The output box, with more lines than it shows: the caret at its end.
  await page.mouse.click(...at('编辑框_常用'));
  await page.keyboard.down('Control');
  await page.keyboard.press('End');
  await page.keyboard.up('Control');
  for (let i = 0; i < 8; ++i) await page.keyboard.press('Enter');
  const output = '[data-name="编辑框_常用"] textarea';
  const before = await page.$eval(output, (el) => ({
    top: el.scrollTop,
    room: el.scrollHeight - el.clientHeight,
    bar: el.offsetWidth - el.clientWidth,
  }));
  await page.mouse.move(...at('编辑框_常用'));
  await page.mouse.wheel({deltaY: -100});
  await page
    .waitForFunction((s, top) => document.querySelector(s).scrollTop !== top, {timeout: 3000}, output, before.top)
    .catch(() => {});
  const after = await page.$eval(output, (el) => el.scrollTop);
  checks.say(
    before.room > 0 && after < before.top,
    'the wheel scrolls the output box',
    JSON.stringify({before, after}),
  );
  // The border is 1 pixel a side in the XP look: nothing more takes width.
  checks.say(before.bar === 2, 'the output box shows no scroll bar', String(before.bar));

  // The open list: whole items from its top.
  const list = '[data-name="组合框1"] .kv-combo-list';
  const whole = () =>
    page.$eval(list, (el) => {
      const rows = [...el.querySelectorAll('.kv-item')];
      const box = el.getBoundingClientRect();
      const top = box.top + el.clientTop;
      const bottom = top + el.clientHeight;
      const cut = rows.filter((r) => {
        const b = r.getBoundingClientRect();
        return b.bottom > top + 0.5 && b.top < bottom - 0.5 && b.top < top - 0.5;
      });
      return {
        cut: cut.map((r) => r.textContent),
        scrollTop: el.scrollTop,
        height: el.clientHeight,
        scrolls: el.scrollHeight > el.clientHeight,
      };
    });
  const field = () => page.$eval('[data-name="组合框1"] .kv-combo-field', (el) => el.textContent);
  const codes = async () => new TextDecoder('gbk').decode(await programText(page, '编辑框_共阴'));
  const chosen = await field();
  const chosenCodes = await codes();
  await page.mouse.click(...at('组合框1'));
  let w = await whole();
  checks.say(w.scrolls && w.cut.length === 0, 'the open list shows whole items', JSON.stringify(w));
  await page.mouse.move(
    o.x + rects.get('组合框1').midX,
    o.y + rects.get('组合框1').top + rects.get('组合框1').height + 40,
  );
  for (const deltaY of [100, 37, -53]) {
    await page.mouse.wheel({deltaY});
    await sleep(400);
    w = await whole();
    checks.say(w.cut.length === 0, `after a wheel of ${deltaY}, the list still shows whole items`, JSON.stringify(w));
  }

  // The field follows the keys' highlight; Esc takes it back.
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  const hot = await page.$eval(`${list} .kv-hot`, (el) => el.textContent);
  checks.say(
    (await field()) === hot && hot !== chosen,
    'the field shows the item the keys highlight',
    `${await field()} / ${hot}`,
  );
  checks.say((await codes()) === chosenCodes, 'moving the highlight chooses nothing yet');
  await page.keyboard.press('Escape');
  checks.say(
    (await field()) === chosen && (await codes()) === chosenCodes,
    'Esc puts the field back to the choice',
    `${await field()} / ${chosen}`,
  );
  await page.mouse.click(...at('组合框1'));
  for (let i = 0; i < 12; ++i) await page.keyboard.press('ArrowDown');
  w = await whole();
  checks.say(w.cut.length === 0, 'scrolled by keys, the list shows whole items', JSON.stringify(w));
  const picked = await field();
  await page.keyboard.press('Enter');
  await sleep(100);
  checks.say(
    (await field()) === picked && (await codes()) !== chosenCodes,
    'Enter makes the highlighted item the choice',
    `${picked} ${await codes()}`,
  );
  checks.say(page.errors.length === 0, 'the page logged no errors', page.errors.join('; '));

  // The designer's code boxes: neither wraps, and the browser's scroll bars
  // are theirs (puppeteer's Chromium hides every bar, so only the style shows
  // them). The command line, filled at start, is wider than its box.
  const designer = await openPage(browser);
  await designer.goto(new URL('display.html', url).href);
  await waitForWindow(designer);
  const shape = (name) =>
    designer.$eval(`[data-name="${name}"] textarea`, (el) => ({
      wrap: el.getAttribute('wrap'),
      bars: getComputedStyle(el).scrollbarWidth,
      overflow: getComputedStyle(el).overflowX,
      wide: el.scrollWidth > el.clientWidth,
      left: el.scrollLeft,
    }));
  for (const name of ['编辑框_代码', '编辑框_命令行']) {
    const laid = await shape(name);
    checks.say(
      laid.wrap === 'off' && laid.bars !== 'none' && laid.overflow === 'auto' && laid.left === 0,
      `${name} keeps long lines whole, with the browser's scroll bars`,
      JSON.stringify(laid),
    );
  }
  const command = '[data-name="编辑框_命令行"] textarea';
  await designer.waitForFunction((s) => document.querySelector(s).value.length > 0, {timeout: 5000}, command);
  const line = await shape('编辑框_命令行');
  checks.say(line.wide, 'the command line is one line wider than its box', JSON.stringify(line));
  await designer.$eval(command, (el) => el.scrollIntoView({block: 'center'}));
  const box = await (await designer.$(command)).boundingBox();
  await designer.mouse.click(box.x + 20, box.y + 10);
  // A read-only field has no caret in Chromium: the arrow keys scroll it.
  for (let i = 0; i < 4; ++i) await designer.keyboard.press('ArrowRight');
  await designer
    .waitForFunction((s) => document.querySelector(s).scrollLeft > 0, {timeout: 3000}, command)
    .catch(() => {});
  const scrolled = await shape('编辑框_命令行');
  checks.say(scrolled.left > 0, 'Right scrolls the command line sideways', JSON.stringify(scrolled));
  const outputWrap = await page.$eval(output, (el) => el.getAttribute('wrap'));
  checks.say(outputWrap === 'soft', 'the output box still wraps', String(outputWrap));
  checks.say(designer.errors.length === 0, 'the designer logged no errors', designer.errors.join('; '));
});
