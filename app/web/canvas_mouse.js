// The window's mouse, moved by the page itself (a finger on the canvas, a press of one of the page's buttons): mouse
// events on the canvas at a page point, taken by SDL as the browser's own. SDL takes a button's place from the
// pointer's last motion, and its window from the pointer entering it: each press and release is moved to first.
function mouseOnCanvas(type, x, y) {
  const canvas = document.getElementById('canvas');
  const send = (sent, buttons) => canvas.dispatchEvent(new MouseEvent(sent, {
    bubbles: sent !== 'mouseenter', cancelable: true, view: window, clientX: x, clientY: y, button: 0, buttons,
  }));
  if (type === 'mousedown') {
    send('mouseenter', 0);
    send('mousemove', 0);
  }
  if (type === 'mouseup') send('mousemove', 1);
  send(type, type === 'mouseup' ? 0 : 1);
}
