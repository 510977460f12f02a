// Keys typed on the page wait here, in order, until the program takes them: the Unicode code point of a
// key with a character, minus the scan code of a key without one.
var quolvaneKeyboard = (function () {
  const scanCodes = new Map([
    ['ArrowUp', 0x48], ['ArrowDown', 0x50], ['ArrowLeft', 0x4b], ['ArrowRight', 0x4d],
    ['Home', 0x47], ['End', 0x4f], ['PageUp', 0x49], ['PageDown', 0x51], ['Insert', 0x52], ['Delete', 0x53],
    ['F1', 0x3b], ['F2', 0x3c], ['F3', 0x3d], ['F4', 0x3e], ['F5', 0x3f],
    ['F6', 0x40], ['F7', 0x41], ['F8', 0x42], ['F9', 0x43], ['F10', 0x44],
  ]);
  const controlCharacters = new Map([['Enter', 13], ['Escape', 27], ['Backspace', 8], ['Tab', 9]]);
  const queue = [];
  let wakeUp = null;

  function pageKey(event) {
    // Shortcuts stay the browser's, and so do F11 and F12, which no entry names.
    if (event.ctrlKey || event.altKey || event.metaKey) return null;
    if (controlCharacters.has(event.key)) return controlCharacters.get(event.key);
    if (scanCodes.has(event.key)) return -scanCodes.get(event.key);
    const characters = Array.from(event.key);
    return characters.length === 1 ? characters[0].codePointAt(0) : null;
  }

  function onKeyDown(event) {
    const key = pageKey(event);
    if (key === null) return;
    event.preventDefault();
    queue.push(key);
    quolvaneScreen.keyTyped();
    if (wakeUp) {
      const resolve = wakeUp;
      wakeUp = null;
      resolve();
    }
  }

  addEventListener('keydown', onKeyDown);
  return {
    count: function () { return queue.length; },
    take: function () { return queue.shift(); },
    nextKey: function () { return new Promise(function (resolve) { wakeUp = resolve; }); },
    stop: function () { removeEventListener('keydown', onKeyDown); },
  };
})();
