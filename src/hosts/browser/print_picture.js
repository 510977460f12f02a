// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing, from the browser or "Drucken", shows the picture alone on white: the frame in the paper
// palette (#paper, which only the print stylesheet shows), the legend of the steps' colours beside it
// and the screen's text rows below it. The picture is drawn at four times its size, pixel for pixel,
// so that it stays sharp even where a printer or a PDF viewer smooths what it scales.
var quolvanePaper = (function () {
  const paper = document.getElementById('paper');
  const frame = document.createElement('canvas');
  frame.width = 640;
  frame.height = 480;

  // The frame shown now in the paper palette, or nothing before the program runs.
  function paperFrame() {
    const pixels = _quolvane_paperFrame();
    if (pixels === 0) return null;
    const rgba = new Uint8ClampedArray(HEAPU8.buffer, pixels, frame.width * frame.height * 4);
    frame.getContext('2d').putImageData(new ImageData(rgba, frame.width, frame.height), 0, 0);
    return frame;
  }

  function paint() {
    if (!paperFrame()) return;
    const context = paper.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(frame, 0, 0, paper.width, paper.height);
    for (const entry of document.querySelectorAll('#legend [data-letter]')) {
      const colour = _quolvane_paperColour(entry.dataset.letter.charCodeAt(0));
      entry.style.color = '#' + colour.toString(16).padStart(6, '0');
    }
  }

  addEventListener('beforeprint', paint);
  matchMedia('print').addEventListener('change', function (event) {
    if (event.matches) paint();
  });
  document.getElementById('printButton').addEventListener('click', function () {
    print();
  });
  return { frame: paperFrame };
})();
