// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A click or tap on a word of the menu bar types its hot key; the program knows where its words are.
// Any click gives the canvas the keys.
(function () {
  const canvas = document.getElementById('screen');
  canvas.addEventListener('click', function (event) {
    canvas.focus();
    if (!quolvaneKeyboard.running()) return;
    const box = canvas.getBoundingClientRect();
    if (_quolvane_tapMenu((event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height)) {
      quolvaneKeyboard.typed();
    }
  });
})();
