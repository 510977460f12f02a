// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The address's fragment #keys=SCRIPT, in the key script notation and percent-encoded: read for the
// program at each start, and set after each drawing to a script that rebuilds the picture. Each new
// picture adds a history entry, so that Back and Forward go through the pictures; the first picture
// after a load, and after a Back or Forward, takes its entry's place instead, so that the first Back
// leaves the page.
var quolvaneAddress = (function () {
  const prefix = '#keys=';
  let script = null;
  let replacesEntry = true;
  let shownScript = null;
  function fragment(script) { return prefix + encodeURIComponent(script); }
  return {
    // Reads the script from the address as it is now; null when it holds none or a bad one.
    read: function () {
      script = null;
      if (!location.hash.startsWith(prefix)) return script;
      try {
        script = decodeURIComponent(location.hash.slice(prefix.length));
      } catch (error) {
        console.warn('#keys ignored, the script is not percent-encoded UTF-8; correct it or remove it from the address');
      }
      return script;
    },
    // The script read last.
    script: function () { return script; },
    show: function (shown) {
      shownScript = shown;
      const address = fragment(shown);
      const replaces = replacesEntry;
      replacesEntry = false;
      if (location.hash === address) return;
      if (replaces) history.replaceState(history.state, '', address);
      else history.pushState(null, '', address);
    },
    // The script of the picture shown last; null before the first.
    shown: function () { return shownScript; },
    // The whole address of the page with `script`.
    link: function (script) { return location.origin + location.pathname + location.search + fragment(script); },
    // Back or Forward went to another entry.
    entered: function () { replacesEntry = true; },
  };
})();
