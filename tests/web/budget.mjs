// The first visit's weight: every file the service worker keeps, as a host
// sends it with gzip (files that do not shrink, as they are), stays within
// the budget. No browser needed.
//
// Usage: node budget.mjs --site DIR [--kilobytes 200]
import {readFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';
import {Checks, option} from './lib/checks.mjs';

const site = option('--site');
if (!site) {
  console.error('usage: node budget.mjs --site DIR [--kilobytes 200]');
  process.exit(2);
}
const budget = Number(option('--kilobytes', '200')) * 1024;
const checks = new Checks();
const worker = readFileSync(join(resolve(site), 'sw.js'), 'utf8');
const list = /const FILES = [^{]*\{([^}]*)\}/.exec(worker);
if (!list) {
  checks.say(false, "sw.js lists the site's files");
  process.exit(checks.finish());
}
// Each file with its hash; the worker itself comes on its own.
const files = new Set(['sw.js', ...[...list[1].matchAll(/'([^']*)':/g)].map((m) => m[1])]);
let total = 0;
const sizes = [];
for (const f of files) {
  const bytes = readFileSync(join(resolve(site), f));
  const sent = Math.min(bytes.length, gzipSync(bytes, {level: 6}).length);
  total += sent;
  sizes.push(`${f} ${sent}`);
}
console.log(sizes.join('\n'));
checks.say(
  total <= budget,
  `the first visit carries ${(total / 1024).toFixed(1)} KB gzipped, within ${budget / 1024} KB`,
);
process.exit(checks.finish());
