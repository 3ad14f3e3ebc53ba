// Runs inside the game's module before it starts: the saved-progress folder lives in the
// page's IndexedDB between visits.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var dir = '/saved';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  ENV['GUNNER_DATA_DIR'] = dir;
  addRunDependency('saved-progress');
  FS.syncfs(true, function (error) {
    if (error) console.error('Saved progress could not be read: ' + error);
    removeRunDependency('saved-progress');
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
