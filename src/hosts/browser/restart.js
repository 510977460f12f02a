// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Neu starten" after Q, and the browser's Back and Forward, start a fresh program on the same page;
// a program still running stops where it waits. Back and Forward type their entry's address.
(function () {
  function startAfresh(exported) {
    // Before the runtime is there, the program reads the address when it starts.
    if (!quolvaneKeyboard.ready()) return;
    exported();
    quolvaneKeyboard.start();
    quolvaneKeyboard.wake();
  }

  document.getElementById('restart').addEventListener('click', function () {
    startAfresh(_quolvane_restart);
  });
  addEventListener('popstate', function () {
    quolvaneAddress.entered();
    startAfresh(_quolvane_followAddress);
  });
})();
