// Serves the built page on 127.0.0.1 only: `node web/serve.mjs DIR [PORT]`. Also used by the
// browser test, which asks for any free port.
//   - a file with a .br or .gz copy beside it (web/pack.mjs makes them) goes out compressed, as
//     the browser accepts it;
//   - every answer has an ETag and Last-Modified, and a request that names them gets a 304;
//   - a versioned request ("?v=...") may be kept for a year: that name never changes content;
//     the rest (the page, its service worker, the manifest and icons) is checked each time.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png', '.css': 'text/css',
  '.webmanifest': 'application/manifest+json', '.ttf': 'font/ttf', '.json': 'application/json',
};

function fileSize(file) {
  try {
    const s = statSync(file);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

// The encodings the request accepts (q=0 turns one off).
function accepted(header = '') {
  const ok = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) ok.add(name);
  }
  return ok;
}

export function serve(dir, port = 0) {
  const root = normalize(dir) + sep;
  const server = createServer((req, res) => {
    let url;
    try {
      url = new URL(req.url, 'http://localhost');
      url.pathname = decodeURIComponent(url.pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    let path = url.pathname;
    if (path.endsWith('/')) path += 'index.html';
    // Only files under the folder: the normalized path must stay inside it.
    const file = normalize(join(root, path));
    const stat = file.startsWith(root) ? fileSize(file) : null;
    if (!stat || file.endsWith('.br') || file.endsWith('.gz')) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const accepts = accepted(req.headers['accept-encoding']);
    let send = file, sendStat = stat, encoding = null;
    for (const [name, ext] of [['br', '.br'], ['gzip', '.gz']]) {
      const s = accepts.has(name) && fileSize(file + ext);
      // A stale copy (older than its file) is never sent.
      if (s && s.mtimeMs >= stat.mtimeMs) {
        send = file + ext;
        sendStat = s;
        encoding = name;
        break;
      }
    }
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
    const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': url.searchParams.has('v') ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: etag,
      'Last-Modified': modified.toUTCString(),
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const inm = req.headers['if-none-match'];
    const ims = req.headers['if-modified-since'];
    const fresh = inm ? inm.split(',').some((t) => t.trim().replace(/^W\//, '') === etag || t.trim() === '*')
                      : ims ? Date.parse(ims) >= modified.getTime() : false;
    if (fresh && (req.method === 'GET' || req.method === 'HEAD')) {
      res.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = sendStat.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else createReadStream(send).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [dir = 'build/web', port = '8080'] = process.argv.slice(2);
  const server = await serve(dir, Number(port));
  console.log(`Renovara 3D: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
