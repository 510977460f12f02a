// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/native/help_text.h"

// Holds the fixed wording of --help around the list of options. HelpFormat returns
// helpIntroduction as the usage text, while Grammar files its options under the three titles and
// hands helpFooter to CLI11. Nothing here is computed: option names, ranges and exit statuses are
// repeated as plain text and have to be changed by hand together with the code.
const char* const helpIntroduction =
    "usage: quolvane [--scale N] [--palette screen|contrast|paper] [--fullscreen]\n"
    "       quolvane --headless [--keys SCRIPT | --keys-file FILE] [--png FILE] [--text FILE]\n"
    "                [--describe FILE] [--frames DIR] [--scale N] [--palette NAME | --paper]\n"
    "                [--date YYYY-MM-DD] [--walk-limit N]\n"
    "                [--worksheet FILE --set N [--link URL]]\n"
    "       quolvane --help | --version\n"
    "\n"
    "Steps through the tree of Pythagorean triples with single keys and draws each triple.\n"
    "An option's value follows it as --scale 2 or --scale=2; each option is given at most once.\n"
    "\n";

// The title is also what makes the group: options given the same text are listed together. It has
// no colon, since make_group adds one. --scale and --palette stand here although they serve the
// headless run too.
const char* const helpWindowGroup =
    "In a window titled quolvane, which shows the 640 x 480 screen as large as it holds";

// Shared by the options of addHeadlessOptions and addWorksheetOptions, which therefore form one
// list.
const char* const helpHeadlessGroup =
    "Headless, without a window: the script's keys are typed, and the screen written out at the end";

// For --help and --version, which Grammar adds last.
const char* const helpOtherGroup = "About the program";

// The rules for m,n by example: 7,3 has an odd m, so n goes down to 2 and the triple is 45, 28,
// 53; in 6,9 n is above m and becomes 5, which gives 11, 60, 61.
const char* const helpFooter =
    "In the window, Alt+Enter toggles fullscreen. PrintScreen or Ctrl+S saves the screen as\n"
    "quolvane-YYYYMMDD-HHMMSS.png in the current folder. Ctrl+C copies the screen's text, Ctrl+V\n"
    "types the clipboard's text, and a click on a word of the menu bar types its key, as one on a\n"
    "child or grandchild in the view of Z types the keys that lead there. Q ends the program, and so\n"
    "does closing the window.\n"
    "\n"
    "The N key asks for m,n, for a triple a,b,c, or for a way of the letters A, S and D, separated by\n"
    "commas or blanks, in at most 127 characters; letters take no room. For m,n, m is held within 2\n"
    "to 100, an n above m becomes m-1, and n is rounded to the other parity than m (down by one for an\n"
    "odd m, up for an even m); then m must be whole and n at least 1, below m and without a common\n"
    "factor with m; the triple is m*m-n*n, 2*m*n, m*m+n*n. For a,b,c, three whole numbers of any size\n"
    "in digits alone, the legs in either order, with a*a+b*b = c*c; a common factor is divided out.\n"
    "Letters are the way out from 3, 4, 5, of any length. Enter at the \"?\" that follows starts from\n"
    "the triple; Esc cancels the entry; an entry that breaks these rules, or a line too long for its\n"
    "room, is refused with a message and changes nothing. One number alone lists every primitive\n"
    "triple that holds it, as a leg or as c; Enter at \"Nummer?\" shows the next page, a number draws\n"
    "that triple, and Esc leaves. I shows the current triple's facts, and Z its branches: its children\n"
    "and grandchildren, and its way from 3, 4, 5. PgUp reads as I and Shift+F7 as Z.\n"
    "\n"
    "Exit status: 0 done (after Q, at the end of the script, or when the window is closed);\n"
    "1 a file could not be read or written; 2 bad usage or script, or no display is usable for the\n"
    "window; 3 the walk limit ended the run before all keys were typed, or the display refused the\n"
    "window; 4 the window program, which quolvane starts from lib/quolvane beside it, is missing;\n"
    "5 the display went away under the window.";
