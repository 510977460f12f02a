// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/common/script_bytes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t chunkSize = 1 << 16;

}  // namespace

ScriptBytes::ScriptBytes(std::string_view text) : unread_(text) {}

ScriptBytes::ScriptBytes(int descriptor) : descriptor_(descriptor), buffer_(chunkSize) {}

ScriptBytes::~ScriptBytes() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::string_view ScriptBytes::ahead(std::size_t wanted) {
  while (unread_.size() < wanted && descriptor_ >= 0) refill();
  return unread_;
}

void ScriptBytes::consume(std::size_t count) { unread_.remove_prefix(count); }

// Moves what is left to the front and reads after it; the end or a failure closes the file.
void ScriptBytes::refill() {
  const std::size_t kept = unread_.size();
  if (kept > 0) std::memmove(buffer_.data(), unread_.data(), kept);
  ssize_t count = 0;
  do {
    count = read(descriptor_, buffer_.data() + kept, buffer_.size() - kept);
  } while (count < 0 && errno == EINTR);
  if (count < 0) failure_ = std::strerror(errno);
  if (count <= 0) {
    close(descriptor_);
    descriptor_ = -1;
  }
  unread_ = std::string_view(buffer_.data(), kept + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
}
