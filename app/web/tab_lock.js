// The page's lock on the save, asked for as soon as the page's code runs, so that the browser grants it while the
// game's WebAssembly compiles instead of after: the game's main awaits Module.tabLock before it opens the window.
//
// One lock per origin, named after the save it guards, held by a promise that never settles. A tab just reloaded
// may find its old self still letting go of it, so the notice waits a moment; after it the page waits on until the
// other tab is closed, and then plays. Where the browser has no Web Locks, every tab plays.
Module.tabLock = (async () => {
  if (!navigator.locks) return;
  const notice = document.getElementById('elsewhere');
  const canvas = document.getElementById('canvas');
  const hold = (options) => new Promise((granted, refused) => {
    navigator.locks.request('Plimzo.dat', options, () => {
      granted();
      return new Promise(() => {});
    }).catch(refused);
  });
  try {
    await hold({ signal: AbortSignal.timeout(500) });
  } catch (error) {
    canvas.hidden = true;
    notice.hidden = false;
    await hold({});
    notice.hidden = true;
    canvas.hidden = false;
  }
})();
