// RGBA pixels as a PNG file (8 bits per channel), for the pictures the
// pre-rendered window carries inline.
import {crc32, deflateSync} from 'node:zlib';

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// A row with the filter byte in front: of the five filters, the one whose
// bytes add up least as signed values (the usual choice, which deflate likes).
function filterRow(line, above) {
  const paeth = (a, b, c) => {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  };
  let best = null;
  let bestCost = Infinity;
  for (let filter = 0; filter < 5; ++filter) {
    const out = Buffer.alloc(line.length + 1);
    out[0] = filter;
    let cost = 0;
    for (let i = 0; i < line.length; ++i) {
      const a = i >= 4 ? line[i - 4] : 0;
      const b = above[i];
      const c = i >= 4 ? above[i - 4] : 0;
      const predicted = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      const v = (line[i] - predicted) & 255;
      out[i + 1] = v;
      cost += v < 128 ? v : 256 - v;
    }
    if (cost < bestCost) {
      best = out;
      bestCost = cost;
    }
  }
  return best;
}

export function encodePng(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  const stride = width * 4;
  const rows = Buffer.alloc((stride + 1) * height);
  const row = (y) => (y < 0 ? Buffer.alloc(stride) : Buffer.from(rgba.buffer, rgba.byteOffset + y * stride, stride));
  for (let y = 0; y < height; ++y) {
    const filtered = filterRow(row(y), row(y - 1));
    filtered.copy(rows, y * (stride + 1));
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
