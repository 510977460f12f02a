// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "screen/frame.h"

// The frame as an indexed PNG whose 16 palette entries are the colours as they show now, each pixel
// an N x N block at scale N. Nothing if libpng fails, which only running out of memory makes it do.
std::optional<std::string> encodeFramePng(const Frame& frame, int scale);
