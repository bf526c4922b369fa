// What a screen reader finds in Chromium's accessibility tree: every control
// the user operates with its role and Chinese name, the segment pictures as
// toggle buttons whose pressed state follows their light, the list as a
// combo box with its items, the message box as an alert with its text, and
// the close button named 关闭. Real input by pixel.
//
// Usage: node accessibility.mjs --site DIR
import {openPage} from './lib/browser.mjs';
import {clientOrigin, controlRects, waitForWindow} from './lib/page.mjs';
import {siteRun} from './lib/site_run.mjs';

const rects = controlRects();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const segments = ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'dp'];
const expected = [
  ...segments.map((s) => ['textbox', `对应P口管脚 ${s}`]),
  ['textbox', '共阴段码 十六进制'],
  ['textbox', '共阴段码 二进制'],
  ['textbox', '共阳段码 十六进制'],
  ['textbox', '共阳段码 二进制'],
  ['button', '确认'],
  ['button', '修改'],
  ['button', '生成断码表'],
  ['button', '关闭'],
  ['combobox', '显示字符'],
  ['textbox', '生成的段码表'],
  ...segments.map((s) => ['toggle', `段 ${s}`]),
];

const run = await siteRun('accessibility.mjs');
const {checks, url, browser} = run;
await run.checked(async () => {
  const page = await openPage(browser);
  await page.goto(url);
  await waitForWindow(page);
  const session = await page.createCDPSession();
  const tree = async () => {
    const {nodes} = await session.send('Accessibility.getFullAXTree');
    return nodes
      .filter((n) => !n.ignored)
      .map((n) => ({
        id: n.nodeId,
        parent: n.parentId,
        role: n.role?.value,
        name: n.name?.value ?? '',
        description: n.description?.value ?? '',
        value: n.value?.value ?? '',
        props: Object.fromEntries((n.properties || []).map((p) => [p.name, p.value?.value])),
      }));
  };
  // Chromium shows a toggle button as a button with a pressed state.
  const find = (nodes, role, name) =>
    nodes.filter(
      (n) =>
        n.name === name && (role === 'toggle' ? n.role === 'button' && n.props.pressed !== undefined : n.role === role),
    );
  const o = await clientOrigin(page);
  const at = (name) => {
    const r = rects.get(name);
    return [o.x + r.midX, o.y + r.midY];
  };

  let nodes = await tree();
  const missing = expected.filter(([role, name]) => find(nodes, role, name).length !== 1);
  checks.say(
    !missing.length,
    'each control has its role and Chinese name, once',
    missing.map((m) => m.join(' ')).join(', '),
  );
  checks.say(!nodes.some((n) => /^close$/i.test(n.name)), 'nothing is labelled in English "Close"');

  // The locked pin boxes are read-only, not disabled, and give their digits.
  const lockedPins = segments.map((s) => find(nodes, 'textbox', `对应P口管脚 ${s}`)[0]);
  checks.say(
    lockedPins.every((n, k) => n && n.props.readonly === true && !n.props.disabled && n.value === String(k)),
    'the locked pin boxes are read-only with their values',
    JSON.stringify(lockedPins.map((n) => n && [n.value, n.props.readonly, n.props.disabled])),
  );
  // The tree lists the controls as the window reads: the pin boxes a to dp
  // left to right, the cathode codes above the anode codes.
  const {nodes: raw} = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(raw.map((n) => [n.nodeId, n]));
  const inTreeOrder = [];
  const walk = (n) => {
    if (!n) return;
    if (!n.ignored && n.role?.value === 'textbox') inTreeOrder.push(n.name?.value ?? '');
    for (const child of n.childIds || []) walk(byId.get(child));
  };
  walk(raw.find((n) => !n.parentId));
  const pins = inTreeOrder.filter((name) => name.startsWith('对应P口管脚'));
  checks.say(
    pins.join() === segments.map((s) => `对应P口管脚 ${s}`).join(),
    'the pin boxes are in the tree from a to dp',
    pins.join(),
  );
  checks.say(
    inTreeOrder.indexOf('共阴段码 十六进制') < inTreeOrder.indexOf('共阳段码 十六进制') &&
      inTreeOrder.indexOf('共阴段码 十六进制') >= 0,
    'the cathode codes come before the anode codes in the tree',
    inTreeOrder.join(),
  );
  const pressed = (ns) => segments.map((s) => find(ns, 'toggle', `段 ${s}`)[0]?.props.pressed);
  checks.say(
    pressed(nodes).every((p) => p === 'true'),
    'the segments start lit, pressed',
    pressed(nodes).join(),
  );

  await page.mouse.click(...at('图形按钮1'));
  await sleep(100);
  nodes = await tree();
  checks.say(
    pressed(nodes).join() === 'false,true,true,true,true,true,true,true',
    'a click on segment a puts it out and no longer pressed',
    pressed(nodes).join(),
  );

  // The list: its items, closed and open.
  const combo = () => find(nodes, 'combobox', '显示字符')[0];
  const options = (ns) => ns.filter((n) => n.role === 'option');
  checks.say(
    combo()?.props.expanded === false || combo()?.props.expanded === 'false',
    'the closed list says so',
    JSON.stringify(combo()?.props),
  );
  await page.mouse.click(...at('组合框1'));
  await sleep(100);
  nodes = await tree();
  const items = options(nodes)
    .map((n) => n.name)
    .join(' ');
  checks.say(items === '0 1 2 3 4 5 6 7 8 9 A b c d E F', 'the open list shows its items as options', items);
  checks.say(
    combo()?.props.expanded === true || combo()?.props.expanded === 'true',
    'the open list says so',
    JSON.stringify(combo()?.props),
  );
  const listbox = nodes.find((n) => n.role === 'listbox');
  checks.say(listbox?.name === '显示字符', 'the open list is a listbox named 显示字符', listbox?.name);
  await page.keyboard.press('ArrowDown');
  nodes = await tree();
  const chosen = options(nodes).filter((n) => n.props.selected === true || n.props.selected === 'true');
  checks.say(
    chosen.length === 1 && chosen[0].name === '9',
    'the highlighted item is the selected option',
    chosen.map((n) => n.name).join(),
  );
  await page.keyboard.press('Escape');

  // The message box of an invalid pin map.
  await page.mouse.click(...at('按钮_修改'));
  await page.mouse.click(...at('编辑框2'));
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('0');
  await page.mouse.click(...at('图形按钮7'));
  await sleep(100);
  nodes = await tree();
  const alert = nodes.find((n) => n.role === 'alertdialog');
  const shownText = await page.$eval('dialog.kv-box[open] .kv-box-text', (el) => el.textContent).catch(() => '');
  checks.say(
    alert && shownText && alert.description === shownText && alert.name !== '',
    'the message box is an alert dialog, named by its caption, described by its text',
    JSON.stringify(alert && {name: alert.name, description: alert.description}),
  );
  await page.keyboard.press('Enter'); // the box
  // Afresh, with the pin map valid.
  await page.reload();
  await waitForWindow(page);
  await page.mouse.click(...at('图形按钮1'));
  await sleep(100);

  // Assistive technology's click() on a segment toggles it, as a press on its pixels does.
  const before = pressed(await tree()).join();
  await page.evaluate(() => document.querySelector('[data-name="图形按钮2"]').click());
  await sleep(100);
  nodes = await tree();
  checks.say(pressed(nodes).join() !== before, "an element's click() toggles the segment", pressed(nodes).join());
  // The code boxes keep their names once the program has written them; the
  // closed list has its value; the output box its name.
  const codeNames = ['共阴段码 十六进制', '共阴段码 二进制', '共阳段码 十六进制', '共阳段码 二进制'];
  const lost = codeNames.filter((n) => find(nodes, 'textbox', n).length !== 1);
  checks.say(!lost.length, 'the code boxes keep their names after a write', lost.join(', '));
  const list = find(nodes, 'combobox', '显示字符')[0];
  checks.say(list?.value === '8', 'the closed list has its choice as its value', JSON.stringify(list));
  const live = nodes.some((n) => n.role === 'status');
  const said = await page.$eval('.kv-live', (el) => el.textContent).catch(() => '');
  checks.say(live && /共阴段码 十六进制 0x/.test(said), 'the codes written are read out from a live region', said);
  const cathodeSaid = said.indexOf('共阴段码');
  const anodeSaid = said.indexOf('共阳段码');
  checks.say(
    cathodeSaid >= 0 && anodeSaid > cathodeSaid,
    'the live region reads 共阴 before 共阳, as the window reads',
    said,
  );
  const title = await page.title();
  checks.say(
    /^Kavelo\b/.test(title) && title.includes('数码管段码') && title.endsWith('Kavelo v1.0 Kavelo 开发组'), // the title's spaces collapsed
    "the page's title keeps the tool's name before the window's caption",
    title,
  );

  // The keyboard: Tab from the output box to the digit, Right, Space.
  await page.mouse.click(...at('编辑框_常用'));
  await page.keyboard.press('Tab');
  const focusedName = () =>
    page.evaluate(
      () => document.activeElement?.dataset?.name || document.activeElement?.closest('[data-name]')?.dataset.name,
    );
  checks.say((await focusedName()) === '图形按钮1', 'Tab from the output box reaches segment a', await focusedName());
  await page.keyboard.press('ArrowRight');
  checks.say((await focusedName()) === '图形按钮2', 'Right moves to segment b', await focusedName());
  const b = pressed(await tree())[1];
  await page.keyboard.press(' ');
  await sleep(100);
  checks.say(pressed(await tree())[1] !== b, 'Space toggles the focused segment', pressed(await tree()).join());

  // Esc closes the window: the note that says so has the focus and is announced.
  await page.keyboard.press('Escape');
  await sleep(200);
  const end = await page.evaluate(() => {
    const note = document.getElementById('kavelo-closed');
    return {shown: !note.hidden, role: note.getAttribute('role'), focused: note.contains(document.activeElement)};
  });
  checks.say(
    end.shown && ['status', 'alert'].includes(end.role) && end.focused,
    'after Esc the closed note is announced and has the focus',
    JSON.stringify(end),
  );
  checks.say(!page.errors.length, 'the page logged no errors', page.errors.join('; '));
  await page.close();
});
