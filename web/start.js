// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program runs only when the page is served: opened as a file, the browser refuses it its code.
if (location.protocol === 'file:') {
  document.body.classList.add('unserved');
} else {
  // Service workers exist only on localhost and https; elsewhere the page runs without going offline.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('The page cannot work offline: ' + error.message);
    });
  }
  const program = document.createElement('script');
  program.src = 'quolvane.js';
  document.body.appendChild(program);
}
