// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the host, as page_imports.h declares it.
mergeInto(LibraryManager.library, {
  quolvane_waitForKey: function () {
    return Asyncify.handleAsync(function () { return quolvaneKeyboard.nextKey(); });
  },
  quolvane_showFrame: function (rgbaPointer, state) {
    quolvaneScreen.show(rgbaPointer, state);
    if (state === quolvanePageState.ended) quolvaneKeyboard.stop();
  },
  quolvane_showText: function (rows) {
    quolvaneText.show(UTF8ToString(rows));
  },
  quolvane_showDescription: function (german, english) {
    quolvanePicture.describe({ de: UTF8ToString(german), en: UTF8ToString(english) });
  },
  quolvane_showAddress: function (script) {
    quolvaneAddress.show(UTF8ToString(script));
  },
  // A NUL in the script stays a byte of it, so that the program refuses it as the headless host does.
  quolvane_addressScriptSize: function () {
    const script = quolvaneAddress.read();
    return script === null ? -1 : lengthBytesUTF8(script);
  },
  quolvane_copyAddressScript: function (to, size) {
    stringToUTF8(quolvaneAddress.script(), to, size);
  },
  quolvane_showBadAddress: function (fault, subject, at) {
    quolvaneAddress.showBad(fault, UTF8ToString(subject), at);
  },
  quolvane_palette: function () {
    return quolvanePalette.chosen();
  },
  quolvane_showPracticeSet: function () {
    quolvaneWorksheet.show();
  },
  quolvane_pageLink: function (to, size) {
    const link = location.origin + location.pathname + location.search;
    if (size > 0) stringToUTF8(link, to, size);
    return lengthBytesUTF8(link);
  },
  quolvane_showLeftOut: function (count) {
    quolvaneKeyboard.leftOut(count);
  },
});
