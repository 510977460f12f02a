// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of buttons by the canvas: every command's key but Q, a text field that brings up a touch
// screen's keyboard, and fullscreen. Soft keyboards name their keys "Unidentified" and deliver the
// text as input.
(function () {
  const row = document.getElementById('keyRow');
  const field = document.getElementById('softKeys');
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
