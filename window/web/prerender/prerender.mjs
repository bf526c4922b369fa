// Writes the window into the site's index.html as the program first shows
// it, so that the first paint needs no WebAssembly: the built program and the
// page's own scripts run once here, on the build's DOM (build_dom.mjs), and
// the window they make is written out as static HTML. The segment pictures
// become PNG images for device pixel ratios 1 and 2 (the program redraws
// them at the screen's own ratio when it takes over; until then other ratios
// show the nearer one scaled: more would weigh on the first visit).
//
// Usage: node prerender.mjs SITE_DIR
import {readFileSync, writeFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import vm from 'node:vm';
import {BuildDocument} from './build_dom.mjs';
import {encodePng} from './png.mjs';

const RATIOS = [1, 2];
const site = resolve(process.argv[2] || '');
if (!process.argv[2]) {
  console.error('usage: node prerender.mjs SITE_DIR');
  process.exit(2);
}

// Runs kavelo.js as the page would, at a device pixel ratio, until its window
// is shown; the document it built.
async function runProgram(ratio) {
  const document = new BuildDocument();
  const host = document.createElement('div');
  host.id = 'kavelo-host';
  document.body.append(host);
  document.body.dataset.kavelo = 'loading';
  const origin = 'https://prerender.invalid/';
  document.currentScript = {src: origin + 'kavelo.js'};
  const timers = new Set();
  const failures = [];
  const page = {
    document,
    location: new URL(origin + 'index.html'),
    navigator: {language: 'zh-CN', languages: ['zh-CN'], userAgent: 'Kavelo prerender', platform: 'Linux'},
    innerWidth: 1024,
    innerHeight: 768,
    devicePixelRatio: ratio,
    matchMedia: () => ({matches: false, addEventListener() {}, removeEventListener() {}}),
    addEventListener() {},
    removeEventListener() {},
    console,
    TextDecoder,
    TextEncoder,
    URL,
    Response,
    WebAssembly,
    performance,
    ImageData: class {
      constructor(data, width, height) {
        Object.assign(this, {data, width, height});
      }
    },
    setTimeout: (f, ms, ...args) => {
      const t = setTimeout(() => {
        timers.delete(t);
        f(...args);
      }, ms);
      timers.add(t);
      return t;
    },
    clearTimeout: (t) => {
      timers.delete(t);
      clearTimeout(t);
    },
    fetch: async (url) => {
      const name = new URL(String(url), origin).pathname.slice(1);
      if (name !== 'kavelo.wasm') throw new Error(`the program asked for ${url}`);
      return new Response(readFileSync(join(site, name)), {headers: {'Content-Type': 'application/wasm'}});
    },
  };
  page.window = page;
  page.self = page;
  page.globalThis = page;
  const context = vm.createContext(page);
  process.on('uncaughtException', (e) => failures.push(e));
  vm.runInContext(readFileSync(join(site, 'kavelo.js'), 'utf8'), context, {filename: 'kavelo.js'});
  for (let waited = 0; document.body.dataset.kavelo !== 'running'; waited += 10) {
    if (failures.length) throw failures[0];
    if (waited > 20000) throw new Error('the program did not show its window');
    await new Promise((r) => setTimeout(r, 10));
  }
  // What the program posted while starting runs before the window is recorded.
  await new Promise((r) => setTimeout(r, 50));
  if (failures.length) throw failures[0];
  for (const t of timers) clearTimeout(t);
  return document;
}

const dataUri = (type, bytes) => `data:${type};base64,${Buffer.from(bytes).toString('base64')}`;
const pngOf = (canvas) => dataUri('image/png', encodePng(canvas.image.width, canvas.image.height, canvas.image.data));
const attribute = (s) => s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

const documents = [];
for (const ratio of RATIOS) documents.push(await runProgram(ratio));
const [document] = documents;
const frame = document.querySelector('.kv-frame');
if (!frame || frame.hidden) throw new Error('the program showed no window');

// The same picture at each ratio, by the control's name.
const picturesAt = documents.map((d) => {
  const byName = new Map();
  for (const el of d.documentElement.descendants()) if (el.localName === 'canvas') byName.set(el.dataset.name, el);
  return byName;
});

// The static window: the frame as the program made it, a picture for each
// canvas, and nothing in it that the page could take for the live window
// (no ids, nothing that takes the focus). The page keeps the input made on
// it for the program (page.js).
frame.id = 'kavelo-prerendered';
frame.setAttribute('aria-busy', 'true');
// Centred in whole pixels as the program centres its window, by the style
// sheet: a script asking for the page's width here would hold up the first
// paint with a layout of its own.
const [width, height] = [parseInt(frame.style.width, 10), parseInt(frame.style.height, 10)];
frame.style.left = '';
frame.style.top = '';
const centring =
  `<style>#kavelo-prerendered{left:calc(50% - ${Math.ceil(width / 2)}px);top:calc(50% - ${Math.ceil(height / 2)}px);` +
  `left:max(0px,round(down,(100% - ${width}px)/2,1px));top:max(0px,round(down,(100% - ${height}px)/2,1px))}</style>`;
const html = frame.outerHTML((el) => {
  if (el === frame) return null;
  el.removeAttribute('id');
  el.removeAttribute('aria-controls');
  el.removeAttribute('aria-activedescendant');
  if (el.hasAttribute('tabindex')) el.setAttribute('tabindex', '-1');
  // Its boxes take no typing: only the program's can edit as the browser does.
  if (el.localName === 'input' || el.localName === 'textarea') el.setAttribute('readonly', '');
  if (el.localName !== 'canvas') return null;
  const name = el.dataset.name;
  if (!el.image) return `<span class="${attribute(el.className)}" style="${attribute(el.style.cssText)}"></span>`;
  // Chosen by media queries: a srcset's density is left to the browser,
  // which may take a larger picture and scale it down.
  const sources = RATIOS.map((r, i) =>
    i ? `<source media="(min-resolution: ${r - 0.5}dppx)" srcset="${pngOf(picturesAt[i].get(name))}">` : '',
  )
    .reverse()
    .join('');
  let attributes = '';
  for (const [k, v] of el.attributes) if (k !== 'width' && k !== 'height') attributes += ` ${k}="${attribute(v)}"`;
  return `<picture>${sources}<img${attributes} alt="" src="${pngOf(el)}" style="${attribute(el.style.cssText)}"></picture>`;
});

const look = document.getElementById('kavelo-look');
// `kv-drawn`: the page holds a drawn window (style.css).
const bodyClass = [document.body.getAttribute('class'), 'kv-drawn'].filter(Boolean).join(' ');
const indexPath = join(site, 'index.html');
let index = readFileSync(indexPath, 'utf8');
const replace = (marker, text) => {
  if (!index.includes(marker)) throw new Error(`index.html has no ${marker}`);
  index = index.replace(marker, () => text);
};
replace('<!-- kavelo:look -->', (look ? `<style id="kavelo-look">${look.textContent}</style>` : '') + centring);
replace('<!-- kavelo:window -->', html);
replace('<body ', bodyClass ? `<body class="${attribute(bodyClass)}" ` : '<body ');
writeFileSync(indexPath, index);
console.log(`prerender: the window written into ${indexPath} (${html.length} bytes)`);
