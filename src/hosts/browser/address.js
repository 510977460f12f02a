// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The address's fragment #keys=SCRIPT, in the key script notation and percent-encoded: read once for
// the program, and replaced after each drawing by a script that rebuilds the picture.
var quolvaneAddress = (function () {
  const prefix = '#keys=';
  let script = null;
  if (location.hash.startsWith(prefix)) {
    try {
      script = decodeURIComponent(location.hash.slice(prefix.length));
    } catch (error) {
      console.warn('#keys ignored, the script is not percent-encoded UTF-8; correct it or remove it from the address');
    }
  }
  return {
    // The script decoded, or null.
    script: function () { return script; },
    show: function (shown) {
      const fragment = prefix + encodeURIComponent(shown);
      if (location.hash !== fragment) history.replaceState(history.state, '', fragment);
    },
  };
})();
