// Runs inside the game's module before it starts: the saved-progress folder lives in the
// page's IndexedDB between visits, and so do the game's pictures, which the page paints at its
// first start and again whenever the pictures of a new version differ (Module.paintVersion).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var saved = '/saved';
  var pictures = '@GUNNER_WEB_DATA_DIR@/textures';
  FS.mkdir(saved);
  FS.mount(IDBFS, {}, saved);
  FS.mkdirTree(pictures);
  FS.mount(IDBFS, {}, pictures);
  ENV['GUNNER_DATA_DIR'] = saved;
  addRunDependency('lasting-files');
  FS.syncfs(true, function (error) {
    if (error) console.error('Saved progress could not be read: ' + error);
    removeRunDependency('lasting-files');
  });
  addOnPreMain(function () {
    var stamp = pictures + '/.painted';
    var painted = null;
    try { painted = FS.readFile(stamp, {encoding: 'utf8'}); } catch (e) {}
    if (painted === Module['paintVersion']) return;
    if (ccall('gunner_paint_pictures', 'number', ['string'], [pictures]) === 0) {
      FS.writeFile(stamp, Module['paintVersion']);
      Module['keepSavedFiles']();
    }
  });
});

// Called after each complete save; writes are queued so one write-back runs at a time and the
// last one always carries the newest files.
Module['savesInFlight'] = 0;
var savePending = false;
function writeBack() {
  FS.syncfs(false, function (error) {
    if (error) console.error('Saved progress could not be stored: ' + error);
    if (savePending) {
      savePending = false;
      writeBack();
    } else {
      Module['savesInFlight'] = 0;
    }
  });
}
Module['keepSavedFiles'] = function () {
  if (Module['savesInFlight']) {
    savePending = true;
    return;
  }
  Module['savesInFlight'] = 1;
  writeBack();
};
