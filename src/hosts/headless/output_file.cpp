// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/headless/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

std::string lastReason() { return std::strerror(errno); }

std::optional<std::string> writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return lastReason();
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return std::nullopt;
}

// Writes and closes; a failure of either is the first reason.
std::optional<std::string> writeAndClose(int descriptor, std::string_view bytes) {
  auto failure = writeAll(descriptor, bytes);
  if (close(descriptor) != 0 && !failure) failure = lastReason();
  return failure;
}

std::optional<std::string> writeDirectly(const std::string& path, std::string_view bytes) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return lastReason();
  return writeAndClose(descriptor, bytes);
}

mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> replaceWhole(const std::string& path, std::string_view bytes, mode_t mode) {
  std::string temporary = folderOf(path) + "/.quolvane-XXXXXX";
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return lastReason();
  auto failure = fchmod(descriptor, mode) == 0 ? std::nullopt : std::optional(lastReason());
  const auto written = writeAndClose(descriptor, bytes);
  if (!failure) failure = written;
  if (!failure && rename(temporary.c_str(), path.c_str()) != 0) failure = lastReason();
  if (failure) unlink(temporary.c_str());
  return failure;
}

// The file a symbolic link names, so the link stays; the path itself when it names nothing yet.
std::string resolved(const std::string& path) {
  char target[PATH_MAX];
  return realpath(path.c_str(), target) ? std::string(target) : path;
}

}  // namespace

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes) {
  if (path == standardOutputPath) return writeAll(STDOUT_FILENO, bytes);
  const std::string target = resolved(path);
  struct stat status {};
  if (stat(target.c_str(), &status) != 0) return replaceWhole(target, bytes, newFileMode());
  if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) return replaceWhole(target, bytes, status.st_mode & 07777);
  return writeDirectly(target, bytes);
}
