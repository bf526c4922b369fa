// The first visit's weight: every file the service worker keeps, as a host
// sends it with gzip (files that do not shrink, as they are), stays within
// the budget. No browser needed.
//
// A page whose files the worker keeps only once it is visited (display.html,
// DISPLAY_FILES in sw.js) has its own line: its first visit carries what the
// worker keeps at its install and its own files.
//
// Usage: node budget.mjs --site DIR [--page display.html] [--kilobytes 200]
import {readFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';
import {Checks, option} from './lib/checks.mjs';

const site = option('--site');
if (!site) {
  console.error('usage: node budget.mjs --site DIR [--page display.html] [--kilobytes 200]');
  process.exit(2);
}
const page = option('--page', 'index.html');
const budget = Number(option('--kilobytes', '200')) * 1024;
const checks = new Checks();
const worker = readFileSync(join(resolve(site), 'sw.js'), 'utf8');
const lists = [/const FILES = [^{]*\{([^}]*)\}/.exec(worker)];
if (page === 'display.html') lists.push(/const DISPLAY_FILES = [^{]*\{([^}]*)\}/.exec(worker));
else if (page !== 'index.html') throw new Error(`no page ${page}`);
if (!lists.every(Boolean)) {
  checks.say(false, "sw.js lists the site's files");
  process.exit(checks.finish());
}
// Each file with its hash; the worker itself comes on its own.
const files = new Set(['sw.js', ...lists.flatMap((list) => [...list[1].matchAll(/'([^']*)':/g)].map((m) => m[1]))]);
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
  `the first visit of ${page} carries ${(total / 1024).toFixed(1)} KB gzipped, within ${budget / 1024} KB`,
);
process.exit(checks.finish());
