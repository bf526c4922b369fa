// Kavelo on phones: at 375 x 667, 360 x 640 and 667 x 375 (emulated, with
// touch) the whole window is visible at load, scaled down and zoomable, and
// works by touch: a tap on a segment toggles it, the list opens and chooses
// by taps, a tapped pin box takes the focus as a field the keyboard types
// into. A desktop browser keeps the window 1:1 on whole pixels.
//
// Usage: node phone.mjs --site DIR
import {openPage} from './lib/browser.mjs';
import {controlRects, programText, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const rects = controlRects();
const run = await siteRun('phone.mjs');
const {checks, url, browser} = run;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The window's outer frame and the visual viewport, in layout coordinates.
const view = (page) =>
  page.evaluate(() => {
    const r = document.querySelector('.kv-frame').getBoundingClientRect();
    const v = window.visualViewport;
    return {
      left: r.left,
      top: r.top,
      right: r.right,
      bottom: r.bottom,
      vLeft: v.offsetLeft,
      vTop: v.offsetTop,
      vWidth: v.width,
      vHeight: v.height,
      scale: v.scale,
      meta: document.querySelector('meta[name="viewport"]').content,
    };
  });

// A control's middle in the page's coordinates, where the emulated
// touchscreen taps whatever the page's scale.
async function screenPoint(page, name) {
  const o = await page.$eval('#kavelo-window', (el) => {
    const r = el.getBoundingClientRect();
    return {x: r.left, y: r.top};
  });
  const r = rects.get(name);
  return [o.x + r.midX, o.y + r.midY];
}
const codes = async (page) => {
  const gbk = new TextDecoder('gbk');
  return `${gbk.decode(await programText(page, '编辑框_共阴'))} ${gbk.decode(await programText(page, '编辑框_共阳'))}`;
};

const phones = [
  {name: '375 x 667', width: 375, height: 667, touch: true},
  {name: '360 x 640', width: 360, height: 640},
  {name: '667 x 375 (landscape)', width: 667, height: 375, landscape: true, touch: true},
];
await run.checked(async () => {
  for (const p of phones) {
    const page = await openPage(browser);
    await page.emulate({
      userAgent:
        'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
      viewport: {
        width: p.width,
        height: p.height,
        deviceScaleFactor: 2,
        isMobile: true,
        hasTouch: true,
        isLandscape: !!p.landscape,
      },
    });
    await page.goto(url);
    await waitForWindow(page);
    const v = await view(page);
    const inside =
      v.left >= v.vLeft - 0.5 &&
      v.top >= v.vTop - 0.5 &&
      v.right <= v.vLeft + v.vWidth + 0.5 &&
      v.bottom <= v.vTop + v.vHeight + 0.5;
    checks.say(inside && v.scale < 1, `${p.name}: the whole window is visible at load, scaled down`, JSON.stringify(v));
    checks.say(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(v.meta), `${p.name}: the page can be zoomed`, v.meta);
    if (!p.touch) {
      await page.close();
      continue;
    }

    await page.touchscreen.tap(...(await screenPoint(page, '图形按钮7')));
    await sleep(100);
    checks.say((await codes(page)) === '0xBF 0x40', `${p.name}: a tap on a segment toggles it`, await codes(page));

    await page.touchscreen.tap(...(await screenPoint(page, '组合框1')));
    await sleep(100);
    const open = await page.$eval('[data-name="组合框1"] .kv-combo-list', (el) => !el.hidden);
    checks.say(open, `${p.name}: a tap opens the list`);
    const item = await page.$eval('[data-name="组合框1"] .kv-item[data-item="3"]', (el) => {
      el.scrollIntoView({block: 'nearest'});
      const r = el.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await page.touchscreen.tap(...item);
    await sleep(100);
    checks.say((await codes(page)) === '0x4F 0xB0', `${p.name}: a tap on an item chooses it`, await codes(page));

    await page.touchscreen.tap(...(await screenPoint(page, '按钮_修改')));
    await sleep(100);
    await page.touchscreen.tap(...(await screenPoint(page, '编辑框2')));
    await sleep(100);
    const field = await page.evaluate(() => {
      const a = document.activeElement;
      const box = a && a.closest('[data-name]');
      return {
        name: box && box.dataset.name,
        tag: a.tagName,
        editable: !a.readOnly && !a.disabled && a.inputMode !== 'none',
      };
    });
    checks.say(
      field.name === '编辑框2' && /^(INPUT|TEXTAREA)$/.test(field.tag) && field.editable,
      `${p.name}: a tapped pin box takes the focus as a field, so the keyboard comes up`,
      JSON.stringify(field),
    );
    checks.say(page.errors.length === 0, `${p.name}: the page logged no errors`, page.errors.join('; '));
    await page.close();
  }

  // A desktop browser, even a small window of one: 1:1, on whole pixels.
  for (const [width, height] of [
    [1024, 768],
    [801, 601],
    [500, 300],
  ]) {
    const page = await openPage(browser);
    await page.setViewport({width, height, deviceScaleFactor: 1});
    await page.goto(url);
    await waitForWindow(page);
    const v = await view(page);
    checks.say(
      v.scale === 1 && Number.isInteger(v.left) && Number.isInteger(v.top) && v.right - v.left === 725,
      `desktop ${width} x ${height}: the window is 1:1 on whole pixels`,
      JSON.stringify(v),
    );
    await page.close();
  }
});
