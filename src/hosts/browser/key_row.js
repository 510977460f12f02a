// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of buttons by the canvas: every command's key but Q, a text field that brings up a touch
// screen's keyboard, and fullscreen. Soft keyboards name their keys "Unidentified" and deliver the
// text as input. The row is a toolbar: Tab stops at one of its buttons, and the arrow keys, Home and
// End move between them.
(function () {
  const row = document.getElementById('keyRow');
  const field = document.getElementById('softKeys');
  const buttons = Array.from(row.querySelectorAll(':scope > button'));
  const arrowSteps = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };

  function makeCurrent(button) {
    for (const other of buttons) other.tabIndex = other === button ? 0 : -1;
  }
  row.addEventListener('focusin', function (event) {
    if (buttons.includes(event.target)) makeCurrent(event.target);
  });
  row.addEventListener('keydown', function (event) {
    const at = buttons.indexOf(event.target);
    if (at < 0 || event.ctrlKey || event.altKey || event.metaKey) return;
    const to = event.key === 'Home' ? 0 : event.key === 'End' ? buttons.length - 1
      : arrowSteps[event.key] ? (at + arrowSteps[event.key] + buttons.length) % buttons.length : -1;
    if (to < 0) return;
    event.preventDefault();
    buttons[to].focus();
  });
  const editingKeys = { insertLineBreak: 'Enter', insertParagraph: 'Enter', deleteContentBackward: 'Backspace' };

  // A press on a button leaves the keyboard's focus where it was.
  row.addEventListener('mousedown', function (event) {
    if (event.target !== field) event.preventDefault();
  });
  row.addEventListener('click', function (event) {
    const button = event.target.closest('button');
    if (!button) return;
    if (button.dataset.key) quolvaneKeyboard.type(button.dataset.key);
    if (button.id === 'keyboardButton') field.focus();
    if (button.id === 'fullscreenButton') toggleFullscreen();
  });

  // Esc stays the program's key in fullscreen where the browser allows it: holding it leaves then.
  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    document.documentElement.requestFullscreen().then(function () {
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(['Escape']).catch(function () {});
    }, function (error) {
      console.warn('No fullscreen: ' + error.message);
    });
  }

  // A composition is typed once it is done; everything else at once, and the field stays empty.
  field.addEventListener('beforeinput', function (event) {
    if (event.inputType === 'insertCompositionText') return;
    event.preventDefault();
    if (editingKeys[event.inputType]) quolvaneKeyboard.type(editingKeys[event.inputType]);
    else if (event.data) quolvaneKeyboard.typeText(event.data);
  });
  function typeWhatIsLeft() {
    if (field.value === '') return;
    quolvaneKeyboard.typeText(field.value);
    field.value = '';
  }
  field.addEventListener('compositionend', typeWhatIsLeft);
  field.addEventListener('input', function (event) {
    if (!event.isComposing) typeWhatIsLeft();
  });
})();
