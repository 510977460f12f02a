// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/native/temporary_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string lastReason() { return std::strerror(errno); }

}  // namespace

std::optional<std::string> writeAllBytes(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return lastReason();
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return std::nullopt;
}

unsigned newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

TemporaryFile::TemporaryFile(const std::string& folder) : path_(folder + "/.quolvane-XXXXXX") {
  descriptor_ = mkostemp(path_.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    fail();
    named_ = true;  // nothing to remove
  }
}

TemporaryFile::~TemporaryFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!named_) unlink(path_.c_str());
}

void TemporaryFile::fail() {
  if (!failure_) failure_ = lastReason();
}

// A failure of the close counts too: some file systems report a full disk only then.
void TemporaryFile::write(std::string_view bytes) {
  if (failure_) return;
  if (auto written = writeAllBytes(descriptor_, bytes)) failure_ = std::move(written);
  if (close(descriptor_) != 0) fail();
  descriptor_ = -1;
}

std::optional<std::string> TemporaryFile::replace(const std::string& path) {
  if (failure_) return failure_;
  if (::rename(path_.c_str(), path.c_str()) != 0) return lastReason();
  named_ = true;
  return std::nullopt;
}

int TemporaryFile::placeNew(const std::string& path) {
  int result = renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
  // A file system that cannot rename so: a hard link is refused as well where a name is taken.
  if (result != 0 && errno == EINVAL && (result = link(path_.c_str(), path.c_str())) == 0) unlink(path_.c_str());
  if (result != 0) return errno;
  named_ = true;
  return 0;
}
