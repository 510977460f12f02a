// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas and the key row always fit the viewport whole. The canvas takes the space the key row
// leaves below it or beside it, and the picture fills it by the rule of the window's fullscreen
// (picture_fit.h, in device pixels): a whole factor where it nearly fills the largest 4:3 area, else
// that area, blended. The explanation goes beside the canvas when that leaves the canvas as large as
// the other ways; in fullscreen it is not shown.
var quolvaneLayout = (function () {
  const canvas = document.getElementById('screen');
  const row = document.getElementById('keyRow');
  const body = document.body;
  // The line above the page that names a bad address, while it shows.
  const badAddress = document.getElementById('badAddress');

  function cssPixels(name) {
    return parseFloat(getComputedStyle(document.documentElement).getPropertyValue(name));
  }

  function fullscreen() {
    return document.fullscreenElement !== null || matchMedia('(display-mode: fullscreen)').matches;
  }

  // How many keys of `size` with `gap` between fit along `length`, at least one.
  function keysAlong(length, size, gap) {
    return Math.max(1, Math.floor((length + gap) / (size + gap)));
  }

  function fitIn(width, height) {
    const stack = stackSave();
    try {
      const fit = stackAlloc(6 * 4);
      _quolvane_fitPicture(Math.max(0, Math.floor(width * devicePixelRatio)),
        Math.max(0, Math.floor(height * devicePixelRatio)), fit);
      const [x, y, fitWidth, fitHeight, factor, blended] = HEAP32.subarray(fit >> 2, (fit >> 2) + 6);
      return { x, y, width: fitWidth, height: fitHeight, factor, blended: blended !== 0 };
    } finally {
      stackRestore(stack);
    }
  }

  // The ways to lay the page out, in the order that wins a tie. Keys are spread evenly over the
  // rows or columns they need.
  function choices(width, height, inFullscreen) {
    const keys = row.querySelectorAll(':scope > button').length;
    const size = cssPixels('--key-size');
    const gap = cssPixels('--key-gap');
    const stageGap = cssPixels('--stage-gap');
    // The page's margin above and below; none in fullscreen.
    const tall = height - (inFullscreen ? 0 : 2 * stageGap);
    const lines = (length) => Math.ceil(keys / keysAlong(length, size, gap));
    const depth = (count) => count * size + (count - 1) * gap;
    const below = function (across, aboutBeside) {
      const rows = lines(across);
      return { aboutBeside, keysBeside: false, perLine: Math.ceil(keys / rows), rows,
        keyRow: { width: across, height: depth(rows) },
        space: { width: across, height: tall - stageGap - depth(rows) } };
    };
    const columns = lines(tall);
    // Beside, the key row has a margin of its width on the canvas's other side, so the canvas stays centred.
    const beside = { aboutBeside: false, keysBeside: true, perLine: Math.ceil(keys / columns),
      keyRow: { width: depth(columns), height: tall },
      space: { width: width - 2 * (depth(columns) + stageGap), height: tall } };
    const ways = inFullscreen ? [] : [below(width - cssPixels('--about-width'), true)];
    return { ways: ways.concat([below(width, false), beside]), lines };
  }

  function layOut() {
    const inFullscreen = fullscreen();
    document.documentElement.classList.toggle('fullscreen', inFullscreen);
    const above = badAddress.hidden ? 0 : badAddress.offsetHeight;
    const { ways, lines } = choices(body.clientWidth, innerHeight - above, inFullscreen);
    let chosen = null;
    for (const way of ways) {
      way.fit = fitIn(way.space.width, way.space.height);
      if (!chosen || way.fit.height > chosen.fit.height) chosen = way;
    }
    const canvasWidth = chosen.fit.width / devicePixelRatio;
    body.classList.toggle('beside', chosen.aboutBeside);
    body.classList.toggle('keysBeside', chosen.keysBeside);
    // Below, the key row is as wide as the canvas where its keys take no more rows there.
    const rowWidth = !chosen.keysBeside && lines(canvasWidth) === chosen.rows ? canvasWidth : chosen.keyRow.width;
    row.style.width = rowWidth + 'px';
    row.style.height = chosen.keyRow.height + 'px';
    const line = 'repeat(' + chosen.perLine + ', ';
    row.style.gridTemplateColumns = chosen.keysBeside ? '' : line + 'minmax(var(--key-size), 1fr))';
    row.style.gridTemplateRows = chosen.keysBeside ? line + 'var(--key-size))' : '';
    canvas.style.width = canvasWidth + 'px';
    canvas.style.height = chosen.fit.height / devicePixelRatio + 'px';
    canvas.style.marginLeft = chosen.keysBeside ? chosen.keyRow.width + cssPixels('--stage-gap') + 'px' : '';
    quolvaneScreen.fit(chosen.fit);
    body.classList.add('laidOut');
  }

  return {
    // The lines around the canvas changed.
    refit: function () {
      if (body.classList.contains('laidOut')) layOut();
    },
    start: function () {
      addEventListener('resize', layOut);
      document.addEventListener('fullscreenchange', layOut);
      layOut();
    },
  };
})();
