// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas. A frame handed over is painted at the next animation frame, so at most once per frame;
// layout.js sizes the canvas. Its data-state tells what the program does: running, pausing, waiting
// (for a key) or ended.
var quolvaneScreen = (function () {
  const stateNames = ['running', 'pausing', 'waiting', 'ended'];
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  let pixels = 0;
  let state = 'running';
  let paintRequested = false;
  let typedSinceShow = false;

  function paint() {
    paintRequested = false;
    const rgba = new Uint8ClampedArray(HEAPU8.buffer, pixels, canvas.width * canvas.height * 4);
    context.putImageData(new ImageData(rgba, canvas.width, canvas.height), 0, 0);
    // Told only once the canvas shows the frame, and not as waiting once a key came after the frame.
    if (state !== 'waiting' || !typedSinceShow) canvas.dataset.state = state;
  }

  canvas.dataset.state = state;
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
