// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/headless/frames_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "hosts/common/exit_status.h"

namespace {

// Whether the open lock file is still the one under its name: a run that ends removes it, and a run
// that opened it just before then would lock a file that no other run sees.
bool stillNamed(int descriptor, const std::string& path) {
  struct stat open {};
  struct stat named {};
  return fstat(descriptor, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

bool holdsFiles(const std::string& folder, std::error_code& error) {
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename() != framesLockName) return true;
  }
  return false;
}

}  // namespace

FramesFolderClaim::FramesFolderClaim(const std::string& folder) : lockPath_(folder + "/" + framesLockName) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    refusal_ = Refusal{exitFileFailed, "cannot create the frames folder " + folder + ": " + error.message()};
    return;
  }
  descriptor_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor_ < 0) {
    refusal_ = Refusal{exitFileFailed, "cannot write in the frames folder " + folder + ": " + std::strerror(errno)};
    return;
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 || !stillNamed(descriptor_, lockPath_)) {
    close(std::exchange(descriptor_, -1));
    refusal_ =
        Refusal{exitUsage, "another run is writing frames into " + folder + "; give each run a folder of its own"};
    return;
  }
  if (holdsFiles(folder, error)) {
    release();
    refusal_ = Refusal{exitUsage, "the frames folder " + folder + " already holds files; give a new or empty folder"};
  }
}

FramesFolderClaim::~FramesFolderClaim() { release(); }

void FramesFolderClaim::release() {
  if (descriptor_ < 0) return;
  unlink(lockPath_.c_str());
  close(std::exchange(descriptor_, -1));
}
