// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of --help around the options that CLI11 lists, each with its own description.

// The usage lines and what the program does, before the options.
extern const char* const helpIntroduction;
// The titles of the groups of options.
extern const char* const helpWindowGroup;
extern const char* const helpHeadlessGroup;
extern const char* const helpOtherGroup;
// The window's keys, the N entry and the exit statuses, after the options.
extern const char* const helpFooter;
