// A static host with the habits that catch a release on its way to the
// visitor, on 127.0.0.1 at a free port:
// - folders of one origin, each serving a copy of the site (`mounts`);
// - ETags made of the file's time and size, as nginx and Apache make them,
//   and Last-Modified, answering conditional requests with 304;
// - `Cache-Control` chosen per path;
// - optionally a CDN in front, which keeps every answer that has a max-age
//   until it is purged and answers from it whatever the request asks (keyed
//   by the path alone, as a CDN set to ignore queries does, or with the query).
// The folders' contents may change while it runs, as a deploy changes them.
import {readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';
import {TYPES} from './site_server.mjs';

export class ReleaseHost {
  // mounts: {'/': dir} or {'/a/': dirA, '/b/': dirB}; cacheControl(path):
  // the header or null; cdn: null or {keyQuery: boolean}.
  constructor({mounts, cacheControl = () => null, cdn = null}) {
    this.mounts = mounts;
    this.cacheControl = cacheControl;
    this.cdn = cdn;
    this.edge = new Map();
    // Every request as the browser made it, and the paths it got in full (200).
    this.requests = [];
    this.sent = [];
    this.lastRequest = 0;
    this.server = null;
  }

  purge() {
    this.edge.clear();
  }

  // The origin's answer to a request without conditions.
  origin(path) {
    const mount = Object.keys(this.mounts)
      .filter((m) => path.startsWith(m))
      .sort((x, y) => y.length - x.length)[0];
    if (!mount) return {status: 404, headers: {}, body: Buffer.alloc(0)};
    const root = this.mounts[mount];
    let file = normalize(join(root, path.slice(mount.length)));
    if (!file.startsWith(root)) return {status: 403, headers: {}, body: Buffer.alloc(0)};
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const stat = statSync(file);
      const seconds = Math.floor(stat.mtimeMs / 1000);
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Last-Modified': new Date(seconds * 1000).toUTCString(),
        ETag: `"${seconds.toString(16)}-${stat.size.toString(16)}"`,
      };
      const cacheControl = this.cacheControl(path);
      if (cacheControl) headers['Cache-Control'] = cacheControl;
      return {status: 200, headers, body: readFileSync(file)};
    } catch {
      return {status: 404, headers: {}, body: Buffer.alloc(0)};
    }
  }

  // Through the CDN, where there is one: what it keeps it hands out again.
  answer(url) {
    if (!this.cdn) return this.origin(url.pathname);
    const key = this.cdn.keyQuery ? url.pathname + url.search : url.pathname;
    const kept = this.edge.get(key);
    if (kept) return kept;
    const got = this.origin(url.pathname);
    const maxAge = /max-age=(\d+)/.exec(got.headers['Cache-Control'] || '');
    if (got.status === 200 && maxAge && Number(maxAge[1]) > 0) this.edge.set(key, got);
    return got;
  }

  async start() {
    this.server = createServer((req, res) => {
      const url = new URL(req.url, 'http://host');
      this.requests.push(url.pathname + url.search);
      this.lastRequest = Date.now();
      const {status, headers, body} = this.answer(url);
      const since = Date.parse(req.headers['if-none-match'] ? '' : req.headers['if-modified-since'] || '');
      const unchanged =
        status === 200 &&
        (req.headers['if-none-match'] === headers.ETag || since >= Date.parse(headers['Last-Modified']));
      if (unchanged) {
        res.writeHead(304, headers).end();
        return;
      }
      if (status === 200) this.sent.push(url.pathname);
      res.writeHead(status, headers).end(body);
    });
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(0, '127.0.0.1', resolve);
    });
    return `http://127.0.0.1:${this.server.address().port}`;
  }

  async stop() {
    if (!this.server) return;
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
    this.server = null;
  }
}
