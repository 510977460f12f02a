// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PageState of page_imports.h, by name and in its order.
var quolvanePageState = Object.freeze({ running: 0, pausing: 1, waiting: 2, ended: 3 });

// The canvas. A frame handed over is painted at the next animation frame, so at most once per frame,
// into the 640 x 480 frame canvas (#frame, not shown) and from there onto the screen canvas, whose
// pixels are the device's: at a whole factor pixel for pixel, or blended, at the next whole factor
// scaled down smoothly, as layout.js fits it. Its data-state tells what the program does: running,
// pausing, waiting (for a key) or ended.
var quolvaneScreen = (function () {
  const stateNames = Object.keys(quolvanePageState);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const frame = document.getElementById('frame');
  const frameContext = frame.getContext('2d');
  // The frame at the whole factor, before a blended fit scales it down.
  const scaled = document.createElement('canvas');
  const scaledContext = scaled.getContext('2d');
  let fit = { factor: 1, blended: false };
  let pixels = 0;
  let state = 'running';
  let paintRequested = false;
  let wokenSinceShow = false;

  function render() {
    let source = frame;
    if (fit.blended) {
      if (scaled.width !== frame.width * fit.factor) {
        scaled.width = frame.width * fit.factor;
        scaled.height = frame.height * fit.factor;
      }
      scaledContext.imageSmoothingEnabled = false;
      scaledContext.drawImage(frame, 0, 0, scaled.width, scaled.height);
      source = scaled;
    }
    context.imageSmoothingEnabled = fit.blended;
    context.imageSmoothingQuality = 'low';
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
  }

  function paint() {
    paintRequested = false;
    const rgba = new Uint8ClampedArray(HEAPU8.buffer, pixels, frame.width * frame.height * 4);
    frameContext.putImageData(new ImageData(rgba, frame.width, frame.height), 0, 0);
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
