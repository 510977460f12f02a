// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Bild speichern" downloads the frame shown as quolvane-YYYYMMDD-HHMMSS.png, named after the local
// time as the window names its screenshots: 640 x 480 in the screen's colours.
(function () {
  const frame = document.getElementById('frame');

  function twoDigits(number) {
    return String(number).padStart(2, '0');
  }

  function fileName(time) {
    const day = time.getFullYear() + twoDigits(time.getMonth() + 1) + twoDigits(time.getDate());
    const clock = twoDigits(time.getHours()) + twoDigits(time.getMinutes()) + twoDigits(time.getSeconds());
    return 'quolvane-' + day + '-' + clock + '.png';
  }

  document.getElementById('saveButton').addEventListener('click', function () {
    const name = fileName(new Date());
    frame.toBlob(function (png) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(png);
      link.download = name;
      link.click();
      setTimeout(function () { URL.revokeObjectURL(link.href); });
    }, 'image/png');
  });
})();
