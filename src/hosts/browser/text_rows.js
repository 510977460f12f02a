// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen's text rows as text in the page, for screen readers and the clipboard, and in the text
// view. Each row has an element of its own, so that the live region announces only the rows that
// changed; empty rows are hidden. The rows of a new page change in silence: its sentence is heard
// instead (picture_words.js).
var quolvaneText = (function () {
  const region = document.getElementById('rows');
  const view = document.getElementById('textView');
  const rowElements = [];
  let shown = '';

  // Copying with nothing selected takes the rows.
  document.addEventListener('copy', function (event) {
    if (String(getSelection()) !== '' || shown === '') return;
    event.clipboardData.setData('text/plain', shown);
    event.preventDefault();
  });

  function showRow(index, text) {
    while (rowElements.length <= index) {
      const row = region.appendChild(document.createElement('div'));
      row.hidden = true;
      rowElements.push(row);
    }
    const row = rowElements[index];
    if (row.textContent === text) return;
    row.textContent = text;
    row.hidden = text === '';
  }

  return {
    show: function (rows) {
      const live = quolvanePicture.takeFresh() ? 'off' : 'polite';
      if (region.getAttribute('aria-live') !== live) region.setAttribute('aria-live', live);
      const lines = rows.split('\n').slice(0, -1);
      view.textContent = rows;
      lines.forEach(function (line, index) { showRow(index, line); });
      shown = lines.filter(function (line) { return line !== ''; }).join('\n');
    },
  };
})();
