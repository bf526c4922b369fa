// Serves the built site on 127.0.0.1 at a free port, as a plain static server
// does; it can be stopped and started again on the same port. By default it
// asks the browser to check every file (`Cache-Control: no-cache`); with
// `cacheControl` (null: none) it sends what a public host may send instead,
// always with the file's time as Last-Modified and an ETag, answering the
// browser's conditional requests with 304. `root` may change while it runs,
// as a deploy replaces the site.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';

export const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

export class SiteServer {
  constructor(root, {cacheControl = 'no-cache'} = {}) {
    this.root = root;
    this.cacheControl = cacheControl;
    this.port = 0;
    this.requests = [];
    // The paths answered in full (200), beside every request in `requests`.
    this.sent = [];
    this.server = null;
  }

  async start() {
    this.server = createServer((req, res) => {
      const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      this.requests.push(path);
      let file = normalize(join(this.root, path));
      if (!file.startsWith(this.root)) {
        res.writeHead(403).end();
        return;
      }
      let stat;
      try {
        if (statSync(file).isDirectory()) file = join(file, 'index.html');
        stat = statSync(file);
      } catch {
        res.writeHead(404).end();
        return;
      }
      const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      const lastModified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
      const headers = {'Last-Modified': lastModified.toUTCString(), ETag: etag};
      if (this.cacheControl) headers['Cache-Control'] = this.cacheControl;
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (req.headers['if-none-match'] === etag || (!req.headers['if-none-match'] && since >= lastModified.getTime())) {
        res.writeHead(304, headers).end();
        return;
      }
      headers['Content-Type'] = TYPES[extname(file)] || 'application/octet-stream';
      res.writeHead(200, headers);
      this.sent.push(path);
      createReadStream(file).pipe(res);
    });
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, '127.0.0.1', resolve);
    });
    this.port = this.server.address().port;
    return `http://127.0.0.1:${this.port}/`;
  }

  async stop() {
    if (!this.server) return;
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
    this.server = null;
  }
}

// Several sites served at once (the built one, a damaged copy...), each on a
// port of its own, stopped together.
export class SiteServers {
  constructor() {
    this.servers = [];
  }

  // Serves the folder `root`; its URL.
  async serve(root) {
    const server = new SiteServer(root);
    this.servers.push(server);
    return server.start();
  }

  async stopAll() {
    for (const s of this.servers) await s.stop();
  }
}
