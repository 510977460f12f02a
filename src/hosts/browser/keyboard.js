// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys typed while the canvas (or the text view in its place, or the soft keyboard's field) has the
// focus go to the program at once (quolvane_typeKey), which says whether it takes them; the keys it
// leaves, shortcuts and Tab stay the browser's, so that Tab always leads on to the page's other
// controls. The page gives the canvas the focus at load, and a click does. Pasted text and the page's
// buttons type through the same door.
var quolvaneKeyboard = (function () {
  // What _quolvane_typeKey answers.
  const notTheProgramsKey = 0;
  const keyTyped = 1;
  const keyLeftOut = 2;
  const leftOutNote = document.getElementById('leftOut');
  const canvas = document.getElementById('screen');
  // The soft keyboard's field (key_row.js) hears the keys that it sends as keys, Backspace and Enter.
  const keyTargets = [canvas, document.getElementById('textView'), document.getElementById('softKeys')];
  let wakeUp = null;
  let running = false;
  let ready = false;

  // The program's mapping runs while the program itself sleeps in a wait, which Asyncify allows for
  // a call that does not wait itself.
  function typeKey(key) {
    const stack = stackSave();
    try {
      return _quolvane_typeKey(allocateUTF8OnStack(key));
    } finally {
      stackRestore(stack);
    }
  }

  // The program runs on from its wait for a key.
  function wake() {
    quolvaneScreen.runsOn();
    if (wakeUp) {
      const resolve = wakeUp;
      wakeUp = null;
      resolve();
    }
  }

  // A key went into the program's buffer.
  function typed() {
    leftOutNote.hidden = true;
    wake();
  }

  // `key` as KeyboardEvent.key names it: its answer, or notTheProgramsKey.
  function typeOne(key) {
    if (!running) return notTheProgramsKey;
    const answer = typeKey(key);
    if (answer === keyTyped) typed();
    return answer;
  }

  // False when the program does not take the key.
  function type(key) {
    return typeOne(key) !== notTheProgramsKey;
  }

  // Each character a key; a line break is Enter. Characters outside code page 437 are dropped, and
  // the rest once the program's buffer is full.
  function typeText(text) {
    for (const character of text.replace(/\r\n?/g, '\n')) {
      if (typeOne(character === '\n' ? 'Enter' : character) === keyLeftOut) return;
    }
  }

  // A soft keyboard's keydown is "Unidentified" (229); its text comes as input, which key_row.js reads.
  function onKeyDown(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing || event.key === 'Tab') return;
    // Shift+F7 reads as Z: the program tells the keys that Shift changes.
    if (type((event.shiftKey && event.key.length > 1 ? 'Shift+' : '') + event.key)) event.preventDefault();
  }

  function onPaste(event) {
    typeText(event.clipboardData.getData('text/plain'));
    event.preventDefault();
  }

  return {
    type: type,
    typeText: typeText,
    typed: typed,
    wake: wake,
    // Says on the page that keys past the first `count` were left out, until the next key.
    leftOut: function (count) {
      for (const number of leftOutNote.querySelectorAll('[data-count]')) {
        number.textContent = count.toLocaleString(number.dataset.count);
      }
      leftOutNote.hidden = false;
    },
    running: function () { return running; },
    // The runtime is there.
    ready: function () { return ready; },
    nextKey: function () { return new Promise(function (resolve) { wakeUp = resolve; }); },
    // Keys go to the program: once the runtime is there, and again when a fresh program starts.
    start: function () {
      document.body.classList.remove('ended');
      ready = true;
      if (running) return;
      running = true;
      for (const target of keyTargets) {
        target.addEventListener('keydown', onKeyDown);
        target.addEventListener('paste', onPaste);
      }
      if (document.activeElement === document.body) canvas.focus();
    },
    // Once the program has ended, keys are the browser's again.
    stop: function () {
      running = false;
      for (const target of keyTargets) {
        target.removeEventListener('keydown', onKeyDown);
        target.removeEventListener('paste', onPaste);
      }
      document.body.classList.add('ended');
    },
  };
})();
