// The canvas. A frame handed over is painted at the next animation frame, so at most once per frame,
// and the canvas is scaled by a whole number of device pixels so that its pixels stay square and sharp.
// Its data-state tells what the program does: running, pausing, waiting (for a key) or ended.
var quolvaneScreen = (function () {
  const width = 640;
  const height = 480;
  const stateNames = ['running', 'pausing', 'waiting', 'ended'];
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  let pixels = 0;
  let state = 'running';
  let paintRequested = false;
  let typedSinceShow = false;

  function paint() {
    paintRequested = false;
    const rgba = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
    // Told only once the canvas shows the frame, and not as waiting once a key came after the frame.
    if (state !== 'waiting' || !typedSinceShow) canvas.dataset.state = state;
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const factor = Math.max(1, Math.floor(Math.min(innerWidth * ratio / width, innerHeight * ratio / height)));
    canvas.style.width = (width * factor) / ratio + 'px';
    canvas.style.height = (height * factor) / ratio + 'px';
  }

  canvas.dataset.state = state;
  addEventListener('resize', fit);
  fit();
  return {
    show: function (rgbaPointer, stateNumber) {
      pixels = rgbaPointer;
      typedSinceShow = false;
      state = stateNames[stateNumber];
      if (!paintRequested) requestAnimationFrame(paint);
      paintRequested = true;
    },
    keyTyped: function () {
      typedSinceShow = true;
      canvas.dataset.state = 'running';
    },
  };
})();
