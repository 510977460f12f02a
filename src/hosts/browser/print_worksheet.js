// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Arbeitsblatt drucken" appears once practice shows a set, and prints that set's worksheet, which the
// program writes as a page of its own: in a frame out of sight, made at the first print, so that the
// picture's print stays as it is.
var quolvaneWorksheet = (function () {
  const button = document.getElementById('worksheetButton');

  function frame() {
    let sheet = document.getElementById('worksheet');
    if (sheet) return sheet;
    sheet = document.createElement('iframe');
    sheet.id = 'worksheet';
    sheet.title = 'Arbeitsblatt';
    sheet.tabIndex = -1;
    sheet.setAttribute('aria-hidden', 'true');
    sheet.addEventListener('load', function () {
      if (sheet.srcdoc) sheet.contentWindow.print();
    });
    document.body.appendChild(sheet);
    return sheet;
  }

  button.addEventListener('click', function () {
    frame().srcdoc = UTF8ToString(_quolvane_worksheet());
  });
  return {
    // Practice shows a set: its sheet can be printed from now on.
    show: function () {
      button.hidden = false;
    },
  };
})();
