// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/window/clicked_keys.h"

std::string ClickedKeys::press() { return typing_.pressNextGroup() ? typing_.readKey() : std::string(); }
