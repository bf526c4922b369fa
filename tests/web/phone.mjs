// Kavelo on phones (emulated, with touch). Landscape (667 x 375) shows the
// whole window at load, scaled down, zoomable. Upright (375 x 667, 360 x 640)
// the window is too wide for that to be readable: the page starts on the
// digit's display across the screen, its text and every control measured on
// the screen large enough to read and tap, and panning by touch reaches the
// rest. Either way it works by touch: a tap on a segment toggles it, the list
// opens and chooses by taps, a tapped pin box takes the focus as a field the
// keyboard types into. The display designer's larger window, sideways,
// keeps its text at three quarters of its size and scrolls down to the rest.
// A desktop browser keeps the window 1:1 on whole pixels.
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

// What a finger meets: a control's rectangle in the page's client
// coordinates, and the point to tap it, which the emulated touchscreen takes
// from the visual viewport's corner, whatever the page's scale.
async function controlBox(page, name) {
  if (!rects.has(name))
    return page.$eval(`#kavelo-window [data-name="${name}"]`, (el) => {
      const {left, top, right, bottom} = el.getBoundingClientRect();
      return {left, top, right, bottom};
    });
  const o = await page.$eval('#kavelo-window', (el) => {
    const r = el.getBoundingClientRect();
    return {x: r.left, y: r.top};
  });
  const r = rects.get(name);
  return {left: o.x + r.left, top: o.y + r.top, right: o.x + r.left + r.width, bottom: o.y + r.top + r.height};
}
const inView = (v, b) =>
  b.left >= v.vLeft - 0.5 &&
  b.top >= v.vTop - 0.5 &&
  b.right <= v.vLeft + v.vWidth + 0.5 &&
  b.bottom <= v.vTop + v.vHeight + 0.5;

// Pans by touch (slow drags that end at rest, so that nothing flings) until
// the control is in view.
async function panTo(page, name) {
  for (let tries = 0; tries < 12; ++tries) {
    const v = await view(page);
    const b = await controlBox(page, name);
    if (inView(v, b)) return true;
    // Only along a side where the control is out of view: a drag mostly
    // across would scroll on that rail alone.
    const across = b.left >= v.vLeft && b.right <= v.vLeft + v.vWidth;
    const down = b.top >= v.vTop && b.bottom <= v.vTop + v.vHeight;
    const dx = across ? 0 : (b.left + b.right) / 2 - (v.vLeft + v.vWidth / 2);
    const dy = down ? 0 : (b.top + b.bottom) / 2 - (v.vTop + v.vHeight / 2);
    const limit = (d, most) => Math.max(-most, Math.min(most, d));
    const [mx, my] = [limit(dx, v.vWidth / 3), limit(dy, v.vHeight / 3)];
    const [x0, y0] = [v.vWidth / 2, v.vHeight / 2];
    await page.touchscreen.touchStart(x0, y0);
    for (let i = 1; i <= 10; ++i) {
      await page.touchscreen.touchMove(x0 - (mx * i) / 10, y0 - (my * i) / 10);
      await sleep(16);
    }
    await sleep(300);
    await page.touchscreen.touchEnd();
    await sleep(100);
  }
  return false;
}
async function tap(page, name) {
  await panTo(page, name);
  const v = await view(page);
  const b = await controlBox(page, name);
  await page.touchscreen.tap((b.left + b.right) / 2 - v.vLeft, (b.top + b.bottom) / 2 - v.vTop);
  await sleep(100);
}

// The window's text and controls as they measure on the screen (CSS pixels
// of the phone's screen: the page's pixels times its scale): the smallest
// text, and the smallest side of each kind of control a finger aims at.
const onScreen = (page) =>
  page.evaluate(() => {
    const scale = window.visualViewport.scale;
    const w = document.getElementById('kavelo-window');
    let text = Infinity;
    for (const el of w.querySelectorAll('*')) {
      const own = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
      const field = (el.tagName === 'INPUT' || el.tagName === 'TEXTAREA') && el.value.trim();
      if (own || field) text = Math.min(text, parseFloat(getComputedStyle(el).fontSize) * scale);
    }
    const kinds = {
      segment: '[data-name^="图形按钮"]',
      pin: '[data-name^="编辑框"]:not([data-name*="_"])',
      button: '[data-name^="按钮_"]',
      list: '[data-name="组合框1"]',
    };
    const sides = {};
    for (const [kind, selector] of Object.entries(kinds)) {
      let least = Infinity;
      for (const el of w.querySelectorAll(selector)) {
        const r = el.getBoundingClientRect();
        least = Math.min(least, Math.min(r.width, r.height) * scale);
      }
      sides[kind] = Math.round(least * 10) / 10;
    }
    return {text: Math.round(text * 10) / 10, ...sides};
  });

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
    const sizes = await onScreen(page);
    const measured = `${JSON.stringify(sizes)} at ${v.scale.toFixed(2)}`;
    console.log(`${p.name}: on the screen ${measured}`);
    checks.say(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(v.meta), `${p.name}: the page can be zoomed`, v.meta);
    if (p.landscape) {
      // As it always was: the whole window, the page as wide as it needs.
      const frame = {left: v.left, top: v.top, right: v.right, bottom: v.bottom};
      checks.say(
        inView(v, frame) && v.scale < 1 && v.meta === `width=${v.right - v.left + 16}`,
        `${p.name}: the whole window is visible at load, scaled down`,
        JSON.stringify(v),
      );
    } else {
      checks.say(
        inView(v, await controlBox(page, '外形框1')) && v.top === 0 && v.left === 0,
        `${p.name}: upright, the digit's display fills the view at load, the window at the page's corner`,
        JSON.stringify(v),
      );
      checks.say(sizes.text >= 9, `${p.name}: the window's text is at least 9 px on the screen`, measured);
      const least = Math.min(sizes.segment, sizes.pin, sizes.button, sizes.list);
      checks.say(least >= 23, `${p.name}: segments, pin boxes, buttons and the list are about 24 px or more`, measured);
    }
    if (!p.touch) {
      await page.close();
      continue;
    }

    await tap(page, '图形按钮7');
    checks.say((await codes(page)) === '0xBF 0x40', `${p.name}: a tap on a segment toggles it`, await codes(page));

    await tap(page, '组合框1');
    const open = await page.$eval('[data-name="组合框1"] .kv-combo-list', (el) => !el.hidden);
    checks.say(open, `${p.name}: a tap opens the list`);
    const item = await page.$eval('[data-name="组合框1"] .kv-item[data-item="3"]', (el) => {
      el.scrollIntoView({block: 'nearest'});
      const r = el.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    const at = await view(page);
    await page.touchscreen.tap(item[0] - at.vLeft, item[1] - at.vTop);
    await sleep(100);
    checks.say((await codes(page)) === '0x4F 0xB0', `${p.name}: a tap on an item chooses it`, await codes(page));

    await tap(page, '按钮_修改');
    await tap(page, '编辑框2');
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

  // The display designer's window (986 x 690) sideways: fitting its height
  // would shrink its text to half, so the page keeps it at three quarters
  // or more, the window's whole width in view, and scrolls down to the rest,
  // reached by touch.
  for (const [width, height] of [
    [740, 360],
    [844, 390],
  ]) {
    const name = `display.html ${width} x ${height} (landscape)`;
    const page = await openPage(browser);
    await page.emulate({
      userAgent:
        'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
      viewport: {width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true},
    });
    await page.goto(`${url}display.html`);
    await waitForWindow(page);
    const v = await view(page);
    // The smallest text on the screen against the smallest in the window
    // (its 96-DPI size), and whether the page is wider than laid out.
    const text = await page.evaluate(() => {
      const scale = window.visualViewport.scale;
      let least = Infinity;
      for (const el of document.querySelectorAll('#kavelo-window *')) {
        const own = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
        const field = (el.tagName === 'INPUT' || el.tagName === 'TEXTAREA') && el.value.trim();
        if (own || field) least = Math.min(least, parseFloat(getComputedStyle(el).fontSize));
      }
      const wide = document.documentElement.scrollWidth;
      return {least, shown: least * scale, wide, laidOut: document.documentElement.clientWidth};
    });
    checks.say(
      text.shown >= 0.745 * text.least,
      `${name}: the window's text at three quarters of its size or more`,
      `${text.shown.toFixed(2)} px for ${text.least} px at ${v.scale.toFixed(3)}, ${v.meta}`,
    );
    checks.say(
      v.left >= v.vLeft - 0.5 && v.right <= v.vLeft + v.vWidth + 0.5 && text.wide <= text.laidOut,
      `${name}: the window's whole width in view, nothing beside it to scroll to`,
      JSON.stringify({...v, ...text}),
    );
    checks.say(v.bottom > v.vTop + v.vHeight, `${name}: the window goes on below the view`, JSON.stringify(v));
    // Down to the code group by touch, a choice there, and 恢复默认 at the bottom.
    const line = async () => new TextDecoder('gbk').decode(await programText(page, '编辑框_命令行'));
    await tap(page, '组合框_内容');
    const item = await page.$eval('[data-name="组合框_内容"] .kv-item[data-item="1"]', (el) => {
      const r = el.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    const at = await view(page);
    await page.touchscreen.tap(item[0] - at.vLeft, item[1] - at.vTop);
    await sleep(100);
    const chosen = await line();
    await tap(page, '按钮_恢复默认');
    const restored = await line();
    checks.say(
      chosen.includes('--scan') && !restored.includes('--scan'),
      `${name}: panned down by touch, a list's item and 恢复默认 at the window's bottom take taps`,
      `${chosen} / ${restored}`,
    );
    checks.say(page.errors.length === 0, `${name}: the page logged no errors`, page.errors.join('; '));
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
