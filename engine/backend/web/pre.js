// Runs before the program starts: the data folder is the browser's
// IndexedDB (Emscripten's IDBFS), read in whole before main so the games
// find their saves where the desktop keeps them. A browser that refuses the
// storage (private windows, a full quota, storage switched off) leaves an
// empty folder in memory and a note the program reports once.
Module.preRun = Module.preRun || [];
// The site's own settings (addresses, the feedback endpoint) are a
// settings.json beside the page, read at each start; without one the
// defaults hold.
Module.preRun.push(function () {
  addRunDependency("tovani-settings");
  // The page asked for it as it started; on its own, the program asks now.
  (Module.tovaniSettings || fetch("settings.json", { cache: "no-cache" })
    .then(function (r) { return r.ok ? r.text() : null; })
    .catch(function () { return null; }))
    .then(function (text) {
      if (text !== null) {
        FS.mkdirTree("/settings");
        FS.writeFile("/settings/settings.json", text);
      }
      removeRunDependency("tovani-settings");
    });
});
Module.preRun.push(function () {
  FS.mkdir("/data");
  try {
    if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("no IndexedDB");
    FS.mount(IDBFS, {}, "/data");
  } catch (e) {
    Module.tovaniStorageRefused = String(e && e.message ? e.message : e);
    return;
  }
  addRunDependency("tovani-storage");
  let settled = false;
  const done = function (err) {
    if (settled) return;
    settled = true;
    if (err) Module.tovaniStorageRefused = String(err && err.message ? err.message : err);
    removeRunDependency("tovani-storage");
  };
  // A browser that never answers is treated as a refusal.
  setTimeout(function () { done("the browser's storage did not answer"); }, 5000);
  try {
    FS.syncfs(true, done);
  } catch (e) {
    done(e);
  }
});
// "?trace-rest" in the page's address: what keeps each frame awake goes to
// the console, as TOVANI_TRACE_REST=1 does on the desktop.
Module.preRun.push(function () {
  if (/[?&]trace-rest\b/.test(location.search)) ENV.TOVANI_TRACE_REST = "1";
});
