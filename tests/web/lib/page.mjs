// Kavelo's page as the tests see it: started, its window found by the id
// `kavelo-window`, its controls placed by the window description.
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {inflateSync} from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

// Each control's rectangle in the window's client coordinates: a control's
// place counts from its parent's client area, and the containers' client
// areas start at their own corner.
export function controlRects() {
  const description = JSON.parse(readFileSync(join(root, 'window', 'main_window.json'), 'utf8'));
  const byName = new Map(description.controls.map((c) => [c.name, c]));
  const origin = (name) => {
    const c = byName.get(name);
    if (!c) return [0, 0];
    const [x, y] = origin(c.parent);
    return [x + c.left, y + c.top];
  };
  const rects = new Map();
  for (const c of description.controls) {
    const [x, y] = origin(c.parent);
    rects.set(c.name, {
      left: x + c.left,
      top: y + c.top,
      width: c.width,
      height: c.height,
      midX: x + c.left + Math.floor(c.width / 2),
      midY: y + c.top + Math.floor(c.height / 2),
    });
  }
  return rects;
}

// Waits until the window is up, its fonts loaded.
export async function waitForWindow(page, timeout = 20000) {
  await page.waitForSelector('body[data-kavelo="running"] #kavelo-window', {timeout});
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// The client area's top-left corner in page coordinates.
export async function clientOrigin(page) {
  const box = await page.$eval('#kavelo-window', (el) => {
    const r = el.getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  return box;
}

// The pixels of the page, RGB, from a PNG screenshot.
export async function capture(page) {
  const png = Buffer.from(await page.screenshot({type: 'png', captureBeyondViewport: false}));
  return decodePng(png);
}

export function decodePng(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let colourType = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG format');
      colourType = body[9];
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = {2: 3, 6: 4}[colourType];
  if (!channels) throw new Error(`PNG colour type ${colourType}`);
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x) line.copy(pixels, (y * width + x) * 3, x * channels, x * channels + 3);
    previous = line;
  }
  return {
    width,
    height,
    pixels,
    at(x, y) {
      const i = (Math.round(y) * width + Math.round(x)) * 3;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    },
  };
}

// The text property of an edit box as the program reads it: GBK bytes.
export async function programText(page, name) {
  const hex = await page.evaluate((n) => window.kavelo.textHex(n), name);
  return Buffer.from(hex, 'hex');
}
