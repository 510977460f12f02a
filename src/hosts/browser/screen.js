// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PageState of page_imports.h, by name and in its order.
var quolvanePageState = Object.freeze({ running: 0, pausing: 1, waiting: 2, ended: 3 });

// The canvas. A frame handed over is painted at the next animation frame, so at most once per frame,
// into the 640 x 480 frame canvas (#frame, not shown) and onto the screen canvas, whose pixels are the
// device's: at a whole factor copied from the frame canvas pixel for pixel, or blended, the next whole
// factor scaled down smoothly, which the program works out straight into the canvas's size (the
// browser's smoothing of the enlarged picture took six times as long). layout.js fits it. Its
// data-state tells what the program does: running, pausing, waiting (for a key) or ended.
var quolvaneScreen = (function () {
  const stateNames = Object.keys(quolvanePageState);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const frame = document.getElementById('frame');
  const frameContext = frame.getContext('2d');
  let fit = { factor: 1, blended: false };
  let pixels = 0;
  let state = 'running';
  let paintRequested = false;
  let wokenSinceShow = false;

  const imageAt = (pointer, width, height) =>
    new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4), width, height);

  function render() {
    if (!fit.blended) {
      context.imageSmoothingEnabled = false;
      context.drawImage(frame, 0, 0, canvas.width, canvas.height);
      return;
    }
    const blended = _quolvane_blendedFrame(canvas.width, canvas.height, fit.factor);
    if (blended !== 0) context.putImageData(imageAt(blended, canvas.width, canvas.height), 0, 0);
  }

  function paint() {
    paintRequested = false;
    frameContext.putImageData(imageAt(pixels, frame.width, frame.height), 0, 0);
    render();
    // Told only once the canvas shows the frame, and not as waiting once the program woke after it.
    if (state !== 'waiting' || !wokenSinceShow) canvas.dataset.state = state;
  }

  canvas.dataset.state = state;
  return {
    show: function (rgbaPointer, stateNumber) {
      pixels = rgbaPointer;
      wokenSinceShow = false;
      state = stateNames[stateNumber];
      if (!paintRequested) requestAnimationFrame(paint);
      paintRequested = true;
    },
    // The same frame in other colours.
    repaint: function () {
      if (pixels !== 0 && !paintRequested) requestAnimationFrame(paint);
      paintRequested = pixels !== 0;
    },
    // A key, or a fresh start, woke the program: the canvas no longer shows what it waits on.
    runsOn: function () {
      wokenSinceShow = true;
      canvas.dataset.state = 'running';
    },
    // `shown` as picture_fit.h tells it, in device pixels.
    fit: function (shown) {
      fit = shown;
      canvas.width = shown.width;
      canvas.height = shown.height;
      canvas.dataset.fit = shown.blended ? 'blended' : 'whole';
      render();
    },
  };
})();
