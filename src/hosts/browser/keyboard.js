// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys typed on the page go to the program at once (quolvane_typeKey), which says whether it takes
// them; the keys it leaves, and shortcuts, stay the browser's. Pasted text and the page's buttons type
// through the same door.
var quolvaneKeyboard = (function () {
  let wakeUp = null;
  let running = false;

  // The program's mapping runs while the program itself sleeps in a wait, which Asyncify allows for
  // a call that does not wait itself.
  function typeKey(key) {
    const stack = stackSave();
    try {
      return _quolvane_typeKey(allocateUTF8OnStack(key)) !== 0;
    } finally {
      stackRestore(stack);
    }
  }

  // A key went into the program's buffer: it runs on.
  function typed() {
    quolvaneScreen.keyTyped();
    if (wakeUp) {
      const resolve = wakeUp;
      wakeUp = null;
      resolve();
    }
  }

  // `key` as KeyboardEvent.key names it; false when the program does not take it.
  function type(key) {
    if (!running || !typeKey(key)) return false;
    typed();
    return true;
  }

  // Each character a key; a line break is Enter. Characters outside code page 437 are dropped.
  function typeText(text) {
    for (const character of text.replace(/\r\n?/g, '\n')) type(character === '\n' ? 'Enter' : character);
  }

  // A soft keyboard's keydown is "Unidentified" (229); its text comes as input, which key_row.js reads.
  function onKeyDown(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    if (type(event.key)) event.preventDefault();
  }

  function onPaste(event) {
    typeText(event.clipboardData.getData('text/plain'));
    event.preventDefault();
  }

  // The program's side is there once the runtime is.
  Module['onRuntimeInitialized'] = function () {
    running = true;
    addEventListener('keydown', onKeyDown);
    addEventListener('paste', onPaste);
  };
  return {
    type: type,
    typeText: typeText,
    typed: typed,
    running: function () { return running; },
    nextKey: function () { return new Promise(function (resolve) { wakeUp = resolve; }); },
    stop: function () {
      running = false;
      removeEventListener('keydown', onKeyDown);
      removeEventListener('paste', onPaste);
      document.body.classList.add('ended');
    },
  };
})();
