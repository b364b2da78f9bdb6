// Finishes the built page: `node web/pack.mjs PAGE-DIR HOST-ASSETS-DIR`.
//   - adds the fonts, the icons the generator drew, the manifest, the art worker and the service
//     worker;
//   - names the build by its files' contents: the page asks for every file with "?v=VERSION"
//     (which the server lets browsers keep for a year), and the service worker keeps that set;
//   - writes the page's file list and sizes into index.html and sw.js;
//   - precompresses every file (.br and .gz beside it), which the server sends as they are.
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [pageDir, hostAssets] = process.argv.slice(2);
if (!pageDir || !hostAssets) {
  console.error('usage: node web/pack.mjs PAGE-DIR HOST-ASSETS-DIR');
  process.exit(2);
}
const web = dirname(fileURLToPath(import.meta.url));
const fontDir = '/usr/share/fonts/truetype/dejavu';

function copy(from, to) {
  const target = join(pageDir, to);
  mkdirSync(dirname(target), { recursive: true });
  copyFileSync(from, target);
}
for (const f of ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf']) copy(join(fontDir, f), `fonts/${f}`);
for (const size of [32, 180, 192, 512]) {
  const icon = join(hostAssets, 'Icons', `Icon${size}.png`);
  if (!existsSync(icon)) throw new Error(`no ${icon}: the generator draws the page's icons`);
  copy(icon, `icon-${size}.png`);
}
copy(join(web, 'art-worker.js'), 'art-worker.js');
copy(join(web, 'manifest.webmanifest'), 'manifest.webmanifest');

// Everything the page needs, in the order it needs it. These are asked for with the version;
// index.html, sw.js, the manifest and the icons (which the browser asks for by their plain
// names) without it.
const files = ['index.js', 'index.wasm', 'index.data', 'art-worker.js', 'assetgen.js', 'assetgen.wasm',
  'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf'];
const plain = ['manifest.webmanifest', 'icon-32.png', 'icon-180.png', 'icon-192.png', 'icon-512.png'];
const hash = (list) => {
  const h = createHash('sha256');
  for (const f of list) h.update(f).update(readFileSync(join(pageDir, f)));
  return h.digest('hex').slice(0, 12);
};
const sizes = Object.fromEntries(files.map((f) => [f, statSync(join(pageDir, f)).size]));
const build = {
  version: hash([...files, ...plain]),
  // The generated art depends on the generator and the fonts only: its kept copy outlives
  // builds that change neither.
  art: hash(['assetgen.js', 'assetgen.wasm', 'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf']),
  files,
  plain,
  sizes,
};
const line = `var RENOVARA_BUILD = ${JSON.stringify(build)};`;
const marker = /var RENOVARA_BUILD = [^\n]*;/;

const htmlFile = join(pageDir, 'index.html');
let html = readFileSync(htmlFile, 'utf8');
if (!marker.test(html)) throw new Error('index.html has no RENOVARA_BUILD line');
html = html.replace(marker, () => line).replace(/src="index\.js(\?v=[^"]*)?"/, `src="index.js?v=${build.version}"`);
writeFileSync(htmlFile, html);
let sw = readFileSync(join(web, 'sw.js'), 'utf8');
if (!marker.test(sw)) throw new Error('sw.js has no RENOVARA_BUILD line');
writeFileSync(join(pageDir, 'sw.js'), sw.replace(marker, () => line));

// Compressed copies, made again only when their file changed.
let before = 0, br = 0, gz = 0;
for (const f of ['index.html', 'sw.js', ...files, ...plain]) {
  const src = join(pageDir, f);
  const data = readFileSync(src);
  before += data.length;
  const fresh = (c) => existsSync(c) && statSync(c).mtimeMs >= statSync(src).mtimeMs;
  if (!fresh(src + '.br'))
    writeFileSync(src + '.br', brotliCompressSync(data, { params: {
      [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: data.length } }));
  if (!fresh(src + '.gz')) writeFileSync(src + '.gz', gzipSync(data, { level: 9 }));
  br += statSync(src + '.br').size;
  gz += statSync(src + '.gz').size;
}
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log(`page ${build.version}: ${mb(before)} in build/web, ${mb(br)} sent with brotli, ${mb(gz)} with gzip`);
