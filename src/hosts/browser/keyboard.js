// Keys typed on the page go to the program at once (quolvane_typeKey), which says whether it takes
// them; the keys it leaves, and shortcuts, stay the browser's.
var quolvaneKeyboard = (function () {
  let wakeUp = null;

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

  function onKeyDown(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || !typeKey(event.key)) return;
    event.preventDefault();
    quolvaneScreen.keyTyped();
    if (wakeUp) {
      const resolve = wakeUp;
      wakeUp = null;
      resolve();
    }
  }

  // The program's side is there once the runtime is.
  Module['onRuntimeInitialized'] = function () { addEventListener('keydown', onKeyDown); };
  return {
    nextKey: function () { return new Promise(function (resolve) { wakeUp = resolve; }); },
    stop: function () { removeEventListener('keydown', onKeyDown); },
  };
})();
