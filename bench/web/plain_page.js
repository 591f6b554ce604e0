// The floor under any page that draws the game: plain JavaScript, no WebAssembly and no SDL, putting a moving
// 152x166 picture on the canvas 20 times a second the way SDL puts the game's frames there (putImageData of the
// whole picture). bench/web/build puts it in the bare SDL page's shell, so the two floors differ in their code alone.
(() => {
  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d');
  const picture = context.createImageData(canvas.width, canvas.height);
  const rowBytes = canvas.width * 4;
  // Grey bands one shade apart, opaque, so that moving the picture by a row changes every pixel, as a spinning reel
  // changes its window.
  for (let y = 0; y < canvas.height; y++) {
    const shade = 64 + ((y * 3) % 128);
    for (let i = y * rowBytes; i < (y + 1) * rowBytes; i += 4) picture.data.set([shade, shade, shade, 255], i);
  }
  function frame() {
    const top = picture.data.slice(0, rowBytes);
    picture.data.copyWithin(0, rowBytes);
    picture.data.set(top, picture.data.length - rowBytes);
    context.putImageData(picture, 0, 0);
  }
  frame();
  // One wake a frame at a fixed period: nothing that draws 20 frames a second wakes less.
  setInterval(frame, 50);
})();
