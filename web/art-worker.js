// Draws the game's art and sound in the page: runs the generator (assetgen.js) on the fonts it
// is sent and sends back every file it wrote, with a progress message after each job.
onmessage = (e) => {
  const { version, fonts } = e.data;
  importScripts(`assetgen.js?v=${version}`);
  makeAssetgen({
    locateFile: (p) => `${p}?v=${version}`,
    print: (text) => {
      const m = /job (\d+)\/(\d+)/.exec(text);
      if (m) postMessage({ done: Number(m[1]), total: Number(m[2]) });
    },
    printErr: (text) => postMessage({ log: text }),
  }).then((M) => {
    const dir = '/usr/share/fonts/truetype/dejavu';
    M.FS.mkdirTree(dir);
    for (const name of Object.keys(fonts)) M.FS.writeFile(`${dir}/${name}`, new Uint8Array(fonts[name]));
    const rc = M.callMain(['--page', '/art']);
    if (rc) throw new Error(`the generator stopped (${rc})`);
    const files = [];
    (function walk(path, rel) {
      for (const name of M.FS.readdir(path)) {
        if (name === '.' || name === '..') continue;
        const full = `${path}/${name}`, r = rel ? `${rel}/${name}` : name;
        if (M.FS.isDir(M.FS.stat(full).mode)) walk(full, r);
        else files.push({ path: r, data: M.FS.readFile(full) });
      }
    })('/art', '');
    postMessage({ files }, files.map((f) => f.data.buffer));
  }).catch((err) => postMessage({ error: String(err && err.message || err) }));
};
