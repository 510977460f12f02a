// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text view, for a phone in portrait or for low vision: the screen's 30 text rows at the page's
// font size in the canvas's place. Its button switches it; the keys go to whichever of the two shows.
(function () {
  const button = document.getElementById('textViewButton');
  const canvas = document.getElementById('screen');
  const view = document.getElementById('textView');

  button.addEventListener('click', function () {
    const on = !document.body.classList.contains('textView');
    document.body.classList.toggle('textView', on);
    button.setAttribute('aria-pressed', String(on));
    (on ? view : canvas).focus();
  });
})();
