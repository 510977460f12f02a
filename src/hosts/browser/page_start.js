// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Once the runtime is there, the program's side of the page answers: the canvas is laid out, and keys
// go to the program.
Module['onRuntimeInitialized'] = function () {
  quolvaneLayout.start();
  quolvaneKeyboard.start();
};
