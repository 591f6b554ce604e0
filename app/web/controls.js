// The page's own controls and keys. Four real buttons (#controls: start and the three stop/hold buttons) lie over the
// window's controls they stand for, named and enabled as the rules tell (page_controls.cpp): a screen reader reads
// them, the keyboard reaches them, and a press on one is a click of the mouse on that control of the canvas, taken
// by the window as any click is, so the game's own input decides what it does.
// SDL takes the keyboard only while the canvas has the focus (the keyboard-element hint, main.cpp): there Space and
// Enter press start and 1 to 3 the reels' buttons, as on the desktop. On one of the page's buttons Enter and Space
// press that button, and 1 to 3 the reels' buttons. Anywhere else on the page the keys are the page's own: Space
// scrolls "How to play", which F1 gives the focus, with the reels out of view.
(() => {
  const canvas = document.getElementById('canvas');
  const [start, ...reels] = document.querySelectorAll('#controls button');

  function press(button) {
    const { left, top, width, height } = button.getBoundingClientRect();
    const x = left + width / 2;
    const y = top + height / 2;
    mouseOnCanvas('mousedown', x, y);
    mouseOnCanvas('mouseup', x, y);
  }
  for (const button of [start, ...reels]) button.addEventListener('click', () => press(button));

  // SDL keeps Tab from the browser while the canvas has the focus: taken before SDL's own handler on the canvas sees
  // it, Tab moves the focus on to the buttons as anywhere else.
  addEventListener('keydown', (event) => {
    if (event.key === 'Tab' && event.target === canvas) event.stopPropagation();
  }, true);

  // On the page's buttons 1 to 3 press the reels' buttons, as on the canvas; a button takes Enter and Space itself.
  document.getElementById('controls').addEventListener('keydown', (event) => {
    const reel = ['1', '2', '3'].indexOf(event.key);
    if (reel < 0 || event.defaultPrevented || event.repeat || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    press(reels[reel]);
  });

  // A click or a tap on the game gives it the keyboard, as a click on a window does; SDL keeps the mouse's own press
  // from focusing it.
  canvas.addEventListener('pointerdown', () => canvas.focus({ preventScroll: true }));
})();
