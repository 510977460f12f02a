// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "QR-Code" shows the picture's address as a QR code over the canvas, for the phones of a room: dark
// on white with its quiet zone, as large as the canvas. Esc, a tap or the button again closes it.
// Past what a code holds, it offers to copy the link instead.
(function () {
  const button = document.getElementById('codeButton');
  const overlay = document.getElementById('code');
  const picture = document.getElementById('codePicture');
  const copyButton = document.getElementById('copyLink');
  const copied = document.getElementById('linkCopied');
  const canvas = document.getElementById('screen');
  // The light margin a scanner needs around the code, in modules.
  const quietModules = 4;
  let link = '';

  // The shortest link of the key scripts that rebuild the picture, the page's own address without any.
  function shortestLink(scripts) {
    const links = scripts.map(quolvaneAddress.link);
    return links.reduce(function (best, next) { return next.length < best.length ? next : best; },
      links[0] ?? location.origin + location.pathname + location.search);
  }

  // The code of `text`, or null where even the largest code cannot hold it.
  function codeOf(text) {
    const code = qrcode(0, 'L');
    code.addData(text, 'Byte');
    try {
      code.make();
    } catch (error) {
      return null;
    }
    return code;
  }

  // Whole device pixels a module, so that every module is as sharp as the next.
  function draw(code, side) {
    const modules = code.getModuleCount() + 2 * quietModules;
    const scale = Math.max(1, Math.floor(side * devicePixelRatio / modules));
    picture.width = picture.height = modules * scale;
    picture.style.width = picture.style.height = modules * scale / devicePixelRatio + 'px';
    const context = picture.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, picture.width, picture.height);
    context.fillStyle = '#000';
    for (let row = 0; row < code.getModuleCount(); ++row) {
      for (let column = 0; column < code.getModuleCount(); ++column) {
        if (code.isDark(row, column)) {
          context.fillRect((column + quietModules) * scale, (row + quietModules) * scale, scale, scale);
        }
      }
    }
  }

  function place() {
    const box = canvas.getBoundingClientRect();
    Object.assign(overlay.style, { left: box.left + scrollX + 'px', top: box.top + scrollY + 'px',
      width: box.width + 'px', height: box.height + 'px' });
    const code = codeOf(link);
    overlay.classList.toggle('tooLong', code === null);
    if (code) draw(code, Math.min(box.width, box.height));
  }

  function open() {
    const shown = quolvaneAddress.shown();
    link = shortestLink(shown === null ? [] : [shown, UTF8ToString(_quolvane_tripleAddress())]);
    copied.textContent = '';
    overlay.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    place();
    // The button may lie below the canvas, on a phone or a small window.
    overlay.scrollIntoView({ block: 'nearest' });
    addEventListener('resize', place);
    addEventListener('keydown', onKeyDown, true);
  }

  function close() {
    overlay.hidden = true;
    button.setAttribute('aria-expanded', 'false');
    removeEventListener('resize', place);
    removeEventListener('keydown', onKeyDown, true);
  }

  // While the code shows, keys are not the program's: the picture under it stays the one it names.
  function onKeyDown(event) {
    event.stopImmediatePropagation();
    if (event.key !== 'Escape') return;
    event.preventDefault();
    close();
  }

  button.addEventListener('click', function () {
    if (overlay.hidden) open();
    else close();
  });
  overlay.addEventListener('click', function (event) {
    if (!copyButton.contains(event.target)) close();
  });
  copyButton.addEventListener('click', function () {
    const language = document.documentElement.lang;
    navigator.clipboard.writeText(link).then(function () {
      copied.textContent = copied.dataset[language + 'Done'];
    }, function () {
      copied.textContent = copied.dataset[language + 'Refused'];
    });
  });
})();
