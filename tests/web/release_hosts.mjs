// A returning visitor meets a new release on hosts that stand in its way,
// and always runs one whole release, A or B, never files of both; once the
// host serves the whole of B, the visitor gets B (the bar, its reload) and
// keeps it offline:
// - a release that reaches the host half-uploaded (its sw.js and page, A's
//   kavelo.wasm), then the rest of it;
// - a CDN that keeps what it got for its max-age (a year for all but sw.js)
//   and ignores queries, then is purged; and one that keys on the query;
// - ETags made of time and size (nginx, Apache) with a deploy that gives
//   every file the same time, so that sw.js, whose size never changes,
//   looks unchanged;
// - two copies of the site in two folders of one origin, each keeping its
//   own release offline while the other changes.
//
// Usage: node release_hosts.mjs --site DIR
import {mkdtempSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {launch, openPage} from './lib/browser.mjs';
import {Checks, option} from './lib/checks.mjs';
import {waitForWindow} from './lib/page.mjs';
import {ReleaseHost} from './lib/release_host.mjs';
import {cachedReleases, makeReleases, running} from './lib/releases.mjs';

const site = option('--site');
if (!site) {
  console.error('usage: node release_hosts.mjs --site DIR');
  process.exit(2);
}
const checks = new Checks();
const work = mkdtempSync(join(tmpdir(), 'kavelo-releases-'));
const releases = makeReleases(resolve(site), work);
const [A, B] = releases;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A is published long before B, as releases are (a host's ETag of time and
// size would otherwise take B for A when both land within one second).
const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);

async function visit(page, url) {
  await page.goto(url);
  await waitForWindow(page);
}

// Until the look for a new release that a visit sets off has ended: the
// host was asked for sw.js, then nothing more for a few seconds (the browser
// looks again a moment after the page has loaded), and no worker is being
// installed.
async function settled(page, host, since) {
  const end = Date.now() + 20000;
  while (Date.now() < end && !host.requests.slice(since).some((p) => p.endsWith('/sw.js'))) await sleep(100);
  while (Date.now() < end) {
    await sleep(250);
    const busy = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && (r.installing || r.waiting));
    });
    if (!busy && Date.now() - host.lastRequest > 4000) return;
  }
}

const barShown = (page) => page.$eval('#kavelo-update', (el) => !el.hidden && el.offsetHeight > 0);
async function barWithin(page, ms) {
  return page
    .waitForSelector('#kavelo-update:not([hidden])', {timeout: ms})
    .then(() => true)
    .catch(() => false);
}
async function takeBar(page) {
  await Promise.all([page.waitForNavigation(), page.click('#kavelo-update .kavelo-restart')]);
  await waitForWindow(page);
}

// What the visitor has at `scope`: the release the page runs and those its
// caches hold; each must be one whole release.
async function holds(page, scope, what) {
  const runs = await running(page, releases);
  const kept = [...(await cachedReleases(page, scope, releases)).values()];
  checks.say(runs === 'A' || runs === 'B', `${what}: the page runs one whole release`, runs);
  checks.say(
    kept.length > 0 && kept.every((k) => k === 'A' || k === 'B'),
    `${what}: the worker keeps whole releases only`,
    kept.join(', ') || 'nothing',
  );
  return {runs, kept};
}

// One host between the visitor and B: `deploy` puts B (or part of it) on the
// host, `mend` (when given) gives the host the whole of B afterwards.
// `atOnce`: whether the visit after `deploy` can already be offered B.
async function play(what, {hostOptions, deploy, mend = null, atOnce, mtime = monthAgo}) {
  const root = join(work, what.replace(/\W+/g, '-'));
  A.deploy(root, {mtime});
  const host = new ReleaseHost({mounts: {'/': root}, ...hostOptions});
  const url = `${await host.start()}/`;
  const browser = await launch();
  try {
    const page = await openPage(browser);
    await visit(page, url);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, {timeout: 20000});
    checks.say((await running(page, releases)) === 'A', `${what}: the first visit runs A`);
    // The page, as its folder or by name, is one file.
    const sent = host.sent.map((p) => p.replace(/\/$/, '/index.html'));
    const twice = sent.filter((p, i) => sent.indexOf(p) !== i);
    checks.say(twice.length === 0, `${what}: the first visit fetches no file twice`, twice.join(' '));

    deploy(host, root);
    let since = host.requests.length;
    await visit(page, url);
    await settled(page, host, since);
    const offered = await barShown(page);
    checks.say(
      offered === atOnce,
      `${what}: the next visit ${atOnce ? 'offers B' : 'offers nothing: B cannot be kept whole yet'}`,
    );
    await holds(page, url, `${what}, the next visit`);
    if (offered) {
      await takeBar(page);
      const after = await holds(page, url, `${what}, after the bar's reload`);
      checks.say(after.runs === 'B', `${what}: the bar's reload runs B`, after.runs);
    } else {
      await page.reload();
      await waitForWindow(page);
      await holds(page, url, `${what}, after a reload`);
    }

    if ((await running(page, releases)) !== 'B') {
      if (mend) mend(host, root);
      since = host.requests.length;
      await visit(page, url);
      checks.say(await barWithin(page, 20000), `${what}: once the host has all of B, a visit offers it`);
      if (await barShown(page)) await takeBar(page);
    }
    const last = await holds(page, url, `${what}, at the end`);
    checks.say(
      last.runs === 'B' && last.kept.length === 1 && last.kept[0] === 'B',
      `${what}: the visitor ends on B, the cache of A gone`,
      `${last.runs}; ${last.kept.join(', ')}`,
    );

    await host.stop();
    const offline = await openPage(browser);
    const runs = await visit(offline, url).then(
      () => running(offline, releases),
      (e) => e.message,
    );
    checks.say(runs === 'B', `${what}: offline, a new tab runs B`, runs);
    checks.say(
      page.errors.length === 0 && offline.errors.length === 0,
      `${what}: the pages logged no errors`,
      page.errors.concat(offline.errors).join('; '),
    );
  } catch (e) {
    checks.say(false, `${what}: the checks ran to their end`, e.stack);
  } finally {
    await browser.close();
    await host.stop();
  }
}

// Two copies under /a/ and /b/: A and B, then /b/ gets A.
async function twoCopies() {
  const what = 'two copies on one origin';
  const [dirA, dirB] = [join(work, 'copy-a'), join(work, 'copy-b')];
  A.deploy(dirA, {mtime: monthAgo});
  B.deploy(dirB, {mtime: monthAgo});
  const host = new ReleaseHost({mounts: {'/a/': dirA, '/b/': dirB}});
  const origin = await host.start();
  const [urlA, urlB] = [`${origin}/a/`, `${origin}/b/`];
  const browser = await launch();
  try {
    const page = await openPage(browser);
    await visit(page, urlA);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, {timeout: 20000});
    await visit(page, urlB);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, {timeout: 20000});
    const b = await holds(page, urlB, `${what}: /b/`);
    checks.say(b.runs === 'B' && b.kept.join() === 'B', `${what}: /b/ runs and keeps B`, b.kept.join(', '));
    const a = await cachedReleases(page, urlA, releases);
    checks.say(
      [...a.values()].join() === 'A',
      `${what}: /a/ keeps A after /b/'s worker started`,
      [...a.values()].join(', ') || 'nothing',
    );

    A.deploy(dirB);
    await visit(page, urlB);
    checks.say(await barWithin(page, 20000), `${what}: /b/ offers its new release`);
    if (await barShown(page)) await takeBar(page);
    const b2 = await holds(page, urlB, `${what}: /b/ updated`);
    checks.say(
      b2.runs === 'A' && b2.kept.join() === 'A',
      `${what}: /b/ runs A, its earlier cache gone`,
      `${b2.runs}; ${b2.kept.join(', ')}`,
    );
    const a2 = await cachedReleases(page, urlA, releases);
    checks.say(
      [...a2.values()].join() === 'A',
      `${what}: /a/ still keeps A after /b/ was updated`,
      [...a2.values()].join(', ') || 'nothing',
    );

    await host.stop();
    for (const url of [urlA, urlB]) {
      const offline = await openPage(browser);
      const runs = await visit(offline, url).then(
        () => running(offline, releases),
        (e) => e.message,
      );
      checks.say(runs === 'A', `${what}: offline, ${url.slice(origin.length)} runs A`, runs);
    }
  } catch (e) {
    checks.say(false, `${what}: the checks ran to their end`, e.stack);
  } finally {
    await browser.close();
    await host.stop();
  }
}

const year = 'public, max-age=31536000';
const cdnTimes = {cacheControl: (path) => (path.endsWith('/sw.js') ? 'no-cache' : year)};
const fixedTime = new Date('2024-01-01T00:00:00Z');
try {
  if (statSync(join(A.dir, 'sw.js')).size !== statSync(join(B.dir, 'sw.js')).size)
    throw new Error("A's and B's sw.js differ in size: the ETag case would not catch anything");
  await play('half-uploaded', {
    hostOptions: {},
    deploy: (host, root) => B.deploy(root, {except: ['kavelo.wasm']}),
    mend: (host, root) => B.deploy(root),
    atOnce: false,
  });
  await play('CDN keyed by path', {
    hostOptions: {...cdnTimes, cdn: {keyQuery: false}},
    deploy: (host, root) => B.deploy(root),
    mend: (host) => host.purge(),
    atOnce: false,
  });
  await play('CDN keyed by path and query', {
    hostOptions: {...cdnTimes, cdn: {keyQuery: true}},
    deploy: (host, root) => B.deploy(root),
    mend: (host) => host.purge(),
    atOnce: true,
  });
  await play('ETag of time and size, one time for every deploy', {
    hostOptions: {},
    deploy: (host, root) => B.deploy(root, {mtime: fixedTime}),
    mtime: fixedTime,
    atOnce: true,
  });
  await twoCopies();
} catch (e) {
  checks.say(false, 'the checks ran to their end', e.stack);
} finally {
  rmSync(work, {recursive: true, force: true});
}
process.exit(checks.finish());
