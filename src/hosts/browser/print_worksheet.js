// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Arbeitsblatt drucken" appears once practice shows a set, and prints that set's worksheet, which the
// program writes as a page of its own: in a frame out of sight, so that the picture's print stays as it is.
var quolvaneWorksheet = (function () {
  const button = document.getElementById('worksheetButton');
  const sheet = document.getElementById('worksheet');

  sheet.addEventListener('load', function () {
    if (sheet.srcdoc) sheet.contentWindow.print();
  });
  button.addEventListener('click', function () {
    sheet.srcdoc = UTF8ToString(_quolvane_worksheet());
  });
  return {
    // Practice shows set `number`.
    show: function (number) {
      button.hidden = false;
      button.dataset.set = number;
    },
  };
})();
