// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "hosts/native/frame_png.h"
#include "pages/shown_page.h"
#include "screen/frame.h"

// The frame as an indexed PNG file in `style`, and its text as a UTF-8 file. Each returns, on a
// failure, the line that says which file and why.
std::optional<std::string> writePngFile(const std::string& path, const Frame& frame, PictureStyle style);
std::optional<std::string> writeTextFile(const std::string& path, const TextShadow& shadow);
// The sentence that says what the page shows, in German on the first line and in English on the second.
std::optional<std::string> writeDescriptionFile(const std::string& path, const ShownPage& shown);
