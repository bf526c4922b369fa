// Two releases of the built site for the update checks, and what a visitor's
// browser holds of them. A is the site as built; B shows another caption, in
// the program (kavelo.wasm) and in the window drawn into the page
// (index.html), and another theme colour, and its worker is written by the build's
// own script, so that it lists B's hashes as a rebuild would.
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {cpSync, mkdirSync, readdirSync, readFileSync, statSync, utimesSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

class Release {
  constructor(name, dir, theme, caption) {
    this.name = name;
    this.dir = dir;
    this.theme = theme;
    this.caption = caption;
    this.files = readdirSync(dir, {recursive: true}).filter((f) => statSync(join(dir, f)).isFile());
    this.hashes = new Map(
      this.files.map((f) => [
        f,
        createHash('sha256')
          .update(readFileSync(join(dir, f)))
          .digest('hex'),
      ]),
    );
  }

  // Copies the release's files into `target`, all but `except`, each given
  // the time `mtime` (a Date) where one is asked for, else the time of the copy.
  deploy(target, {except = [], mtime = null} = {}) {
    for (const f of this.files) {
      if (except.includes(f)) continue;
      mkdirSync(dirname(join(target, f)), {recursive: true});
      cpSync(join(this.dir, f), join(target, f));
      const when = mtime || new Date();
      utimesSync(join(target, f), when, when);
    }
  }
}

function replaceOnce(file, from, to) {
  const bytes = readFileSync(file);
  const at = bytes.indexOf(from);
  if (at < 0 || bytes.indexOf(from, at + 1) >= 0) throw new Error(`${file}: not one ${from}`);
  writeFileSync(file, Buffer.concat([bytes.subarray(0, at), Buffer.from(to), bytes.subarray(at + from.length)]));
}

export function makeReleases(site, work) {
  const a = join(work, 'release-a');
  const b = join(work, 'release-b');
  cpSync(site, a, {recursive: true});
  cpSync(site, b, {recursive: true});
  replaceOnce(join(b, 'kavelo.wasm'), 'Kavelo v1.0', 'Kavelo v2.0');
  replaceOnce(join(b, 'index.html'), 'Kavelo v1.0', 'Kavelo v2.0');
  replaceOnce(
    join(b, 'index.html'),
    '<meta name="theme-color" content="#0054e3">',
    '<meta name="theme-color" content="#0054e4">',
  );
  execFileSync('cmake', [
    `-DSITE=${b}`,
    `-DSOURCE=${join(root, 'window', 'web', 'site')}`,
    '-P',
    join(root, 'window', 'web', 'site_worker.cmake'),
  ]);
  return [new Release('A', a, '#0054e3', 'Kavelo v1.0'), new Release('B', b, '#0054e4', 'Kavelo v2.0')];
}

// The release the page runs: its document (the theme colour) and its
// program (the caption) of one release, or 'mixed'.
export async function running(page, releases) {
  const [theme, caption] = await page.evaluate(() => [
    document.querySelector('meta[name="theme-color"]').content,
    document.querySelector('#kavelo-window')?.closest('.kv-frame')?.querySelector('.kv-caption-text')?.textContent,
  ]);
  const r = releases.find((x) => x.theme === theme && String(caption).startsWith(x.caption));
  return r ? r.name : `mixed (page ${theme}, caption ${caption})`;
}

// What the origin's caches hold for the copy at `scope` (a URL ending in
// '/'): for each cache that holds files of it, the release they all belong
// to, 'mixed' when they belong to none, with '(part)' when the page or the
// program is missing.
export async function cachedReleases(page, scope, releases) {
  const entries = await page.evaluate(async () => {
    const out = [];
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
        out.push({name, url: request.url, hash: Array.from(digest, (x) => x.toString(16).padStart(2, '0')).join('')});
      }
    }
    return out;
  });
  const byCache = new Map();
  for (const e of entries) {
    if (!e.url.startsWith(scope)) continue;
    const file = e.url.slice(scope.length).replace(/\?.*/, '') || 'index.html';
    if (file.includes('/') && !file.startsWith('fonts/')) continue;
    const of = releases.filter((r) => r.hashes.get(file) === e.hash).map((r) => r.name);
    const c = byCache.get(e.name) || {files: new Set(), names: releases.map((r) => r.name)};
    c.files.add(file);
    c.names = c.names.filter((n) => of.includes(n));
    byCache.set(e.name, c);
  }
  const result = new Map();
  for (const [name, c] of byCache) {
    const whole = ['index.html', 'kavelo.js', 'kavelo.wasm'].every((f) => c.files.has(f));
    result.set(name, (c.names.length === 1 ? c.names[0] : 'mixed') + (whole ? '' : ' (part)'));
  }
  return result;
}
