// The page's lock on the save, asked for as soon as the page's code runs, so that the browser grants it while the
// game's WebAssembly compiles instead of after: the game's main awaits Module.tabLock before it opens the window.
//
// One lock per origin, named after the save it guards, held for the page's life. A tab just reloaded may find its
// old self still letting go of it, so the notice waits half a second; after it the page waits on until the other tab
// is closed, and then plays. Web Locks exist on secure origins only: on plain HTTP (a LAN address) the tabs settle it
// among themselves over a BroadcastChannel. And whatever the lock, the save refuses to store over a line another tab
// stored in the meantime (save/web): a tab so overtaken stops, says so, and starts afresh from the stored line.
(() => {
  const NAME = 'Plimzo.dat';
  const PATIENCE_MS = 500;
  const notice = document.getElementById('elsewhere');
  const canvas = document.getElementById('canvas');
  const showNotice = (shown) => {
    canvas.hidden = shown;
    notice.hidden = !shown;
  };
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  // Each resolves once this tab holds the lock, for the rest of the page's life, having called waiting() if another
  // tab kept it past the patience.
  function byWebLocks(waiting) {
    const request = (options) => new Promise((granted, refused) => {
      navigator.locks.request(NAME, options, () => {
        granted();
        return new Promise(() => {});
      }).catch(refused);
    });
    return request({ signal: AbortSignal.timeout(PATIENCE_MS) }).catch(() => {
      waiting();
      return request({});
    });
  }

  // A tab asks who holds the lock, and the holder answers at once. Tabs asking at the same time are decided by a
  // random number, the lowest winning: a tab still asking answers a higher number's ask with its own, since the other
  // opened after it asked and never heard it. So however close together tabs open (a restored session opens several
  // at once), every two of them asking hear each other's number, or one holds and answers the other. A holder that
  // goes says so, and a waiting tab asks again every second in case one went without a word (a crash).
  async function byChannel(waiting) {
    const channel = new BroadcastChannel(NAME);
    const me = Math.random();
    let held = false;
    let asking = false;
    let beaten = false;
    let wake = () => {};
    channel.onmessage = ({ data }) => {
      if (held) {
        if (data.ask !== undefined) channel.postMessage({ mine: true });
      } else if (data.released) {
        wake();
      } else if (asking) {
        if (data.ask > me) channel.postMessage({ rival: me });
        if (data.mine || data.ask < me || data.rival < me) beaten = true;
      }
    };
    for (let attempt = 0; ; attempt++) {
      beaten = false;
      asking = true;
      channel.postMessage({ ask: me });
      await sleep(PATIENCE_MS);
      asking = false;
      if (!beaten) break;
      if (attempt === 0) waiting();
      await new Promise((resolve) => {
        wake = resolve;
        setTimeout(resolve, 1000);
      });
    }
    held = true;
    addEventListener('pagehide', () => {
      held = false;
      channel.postMessage({ released: true });
    });
  }

  const hold = (waiting) => (navigator.locks ? byWebLocks(waiting) : byChannel(waiting));
  Module.tabLock = hold(() => showNotice(true)).then(() => showNotice(false));

  // The game in this tab no longer has the stored coins and must not play on them: the page starts over from the
  // stored line, waiting as any new page does while another tab holds the lock.
  Module.onSaveOvertaken = () => {
    Module.onSaveOvertaken = () => {};
    showNotice(true);
    location.reload();
  };
})();
