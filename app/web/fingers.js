// Each finger on the canvas is a press of its own. SDL turns only the first finger of a touch into the mouse the
// window plays with, so a second finger that comes down while the first is held (two stop buttons at once, a
// two-finger tap on two holds) did nothing. The page takes the canvas's touches before SDL sees them and hands the
// window one finger at a time as the mouse: the first live, each later one as soon as the one before it lets go,
// pressed where it came down and released where it let go (or still live, if it is still down).
(() => {
  const canvas = document.getElementById('canvas');
  const fingers = new Map(); // identifier -> where it came down and, once lifted, where it let go
  const waiting = []; // identifiers of fingers not yet handed over, in the order they came down
  let live = null; // the finger the window is being handed as the mouse
  function handOver() {
    while (live === null && waiting.length > 0) {
      const id = waiting.shift();
      const finger = fingers.get(id);
      mouseOnCanvas('mousedown', finger.x, finger.y);
      if (finger.lifted) {
        mouseOnCanvas('mouseup', finger.lifted.x, finger.lifted.y);
        fingers.delete(id);
      } else {
        live = id;
      }
    }
  }

  function onTouch(event) {
    if (event.target !== canvas) return;
    // SDL must not see the touches too, nor the browser turn them into its own mouse events.
    event.stopImmediatePropagation();
    event.preventDefault();
    for (const touch of event.changedTouches) {
      const id = touch.identifier;
      const finger = fingers.get(id);
      if (event.type === 'touchstart') {
        fingers.set(id, { x: touch.clientX, y: touch.clientY, lifted: null });
        waiting.push(id);
      } else if (!finger) {
        continue;
      } else if (event.type === 'touchmove') {
        if (id === live) mouseOnCanvas('mousemove', touch.clientX, touch.clientY);
      } else {
        // A cancelled touch lets go far off the canvas, so it clicks nothing.
        const at = event.type === 'touchcancel' ? { x: -1e6, y: -1e6 } : { x: touch.clientX, y: touch.clientY };
        if (id === live) {
          mouseOnCanvas('mouseup', at.x, at.y);
          fingers.delete(id);
          live = null;
        } else {
          finger.lifted = at;
        }
      }
    }
    handOver();
  }

  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    addEventListener(type, onTouch, { capture: true, passive: false });
})();
