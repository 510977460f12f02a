// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas and the key row always fit the viewport whole. The canvas takes the largest whole number
// of device pixels per screen pixel that fits, so its pixels stay square and sharp; where even one CSS
// pixel per screen pixel does not fit, as on a phone, it scales down to fit, pixelated. The
// explanation goes beside the canvas when that leaves the canvas as large as below it.
(function () {
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');

  function scale(width, height) {
    const fit = Math.min(width / canvas.width, height / canvas.height);
    const whole = Math.floor(fit * devicePixelRatio) / devicePixelRatio;
    return Math.max(0, whole >= 1 ? whole : fit);
  }

  function layOut() {
    const viewportWidth = document.documentElement.clientWidth;
    // What the stage needs besides the canvas: the key row and the gaps.
    const height = innerHeight - (stage.offsetHeight - canvas.offsetHeight);
    const aboutWidth = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--about-width'));
    const below = scale(viewportWidth, height);
    const beside = scale(viewportWidth - aboutWidth, height);
    document.body.classList.toggle('beside', beside >= below);
    const chosen = Math.max(below, beside);
    canvas.style.width = canvas.width * chosen + 'px';
    canvas.style.height = canvas.height * chosen + 'px';
  }

  addEventListener('resize', layOut);
  layOut();
})();
