// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The switch of the canvas's colours: screen, contrast or paper, in the order of PaletteName. The
// browser keeps the choice as it keeps the language; the page's print stays on paper whatever it is.
var quolvanePalette = (function () {
  const storedName = 'quolvane-palette';
  const names = ['screen', 'contrast', 'paper'];
  const buttons = document.querySelectorAll('#palettes [data-palette]');
  let chosen = 'screen';

  function stored() {
    try {
      return localStorage.getItem(storedName);
    } catch (error) {
      return null;
    }
  }

  function choose(name) {
    chosen = name;
    for (const button of buttons) button.setAttribute('aria-pressed', String(button.dataset.palette === name));
  }

  document.getElementById('palettes').addEventListener('click', function (event) {
    const button = event.target.closest('[data-palette]');
    if (!button) return;
    try {
      localStorage.setItem(storedName, button.dataset.palette);
    } catch (error) {
      // A browser that keeps nothing still switches for this visit.
    }
    choose(button.dataset.palette);
    // Before the runtime is there, the first frame comes in the palette chosen.
    if (!quolvaneKeyboard.ready()) return;
    _quolvane_recolourFrame();
    quolvaneScreen.repaint();
  });
  choose(names.includes(stored()) ? stored() : 'screen');
  return {
    chosen: function () {
      return names.indexOf(chosen);
    },
  };
})();
