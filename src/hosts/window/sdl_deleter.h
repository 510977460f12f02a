// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets std::unique_ptr own an SDL object: SdlDeleter<SDL_DestroyWindow> and the like.
template <auto destroy>
struct SdlDeleter {
  template <typename T>
  void operator()(T* object) const {
    destroy(object);
  }
};
