// Runs before the game's main(): the data folder (preferences store) lives in the browser's
// IndexedDB, read back before the game starts.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/home/web_user/.local/share/renovara3d';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('renovara-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('renovara: cannot read the saves: ' + err);
    removeRunDependency('renovara-saves');
  });
});
