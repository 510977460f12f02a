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
#include <filesystem>

#include "hosts/native/temporary_file.h"

namespace {

std::optional<WriteFailure> failed(std::optional<std::string> reason) {
  if (!reason) return std::nullopt;
  return WriteFailure{std::move(*reason), std::nullopt};
}

std::optional<WriteFailure> lastFailure() { return WriteFailure{std::strerror(errno), std::nullopt}; }

std::optional<WriteFailure> writeDirectly(const std::string& path, std::string_view bytes) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return lastFailure();
  auto failure = writeAllBytes(descriptor, bytes);
  if (close(descriptor) != 0 && !failure) failure = std::strerror(errno);
  return failed(std::move(failure));
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The owner and group of the file replaced, where the process may give them (root may, others
// only a group of their own), then its permission bits, which a change of owner may have cleared.
bool keepOwnerAndMode(int descriptor, const struct stat* replaced) {
  if (!replaced) return fchmod(descriptor, newFileMode()) == 0;
  if (fchown(descriptor, replaced->st_uid, replaced->st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = fchown(descriptor, static_cast<uid_t>(-1), replaced->st_gid);
  }
  return fchmod(descriptor, replaced->st_mode & 07777) == 0;
}

// The folder as a message names it: "." says little.
std::string shownFolder(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? folderOf(path) : absolute.parent_path().lexically_normal().string();
}

std::optional<WriteFailure> replaceWhole(const std::string& path, std::string_view bytes, const struct stat* replaced) {
  TemporaryFile file(folderOf(path));
  if (file.failure()) return WriteFailure{*file.failure(), shownFolder(path)};
  if (!keepOwnerAndMode(file.descriptor(), replaced)) return lastFailure();
  file.write(bytes);
  return failed(file.replace(path));
}

// The file that a symbolic link names, so that the link stays.
std::string resolved(const std::string& path) {
  char target[PATH_MAX];
  return realpath(path.c_str(), target) ? std::string(target) : path;
}

// The name to create where nothing is: a link to a file not there yet names it, as a live link does,
// link after link and relative to each link's folder; a name that is no link is itself.
std::string nameToCreate(const std::string& path) {
  std::filesystem::path name = path;
  std::error_code error;
  while (std::filesystem::is_symlink(name, error)) {
    const auto target = std::filesystem::read_symlink(name, error);
    if (error) break;
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  return name.string();
}

}  // namespace

std::optional<WriteFailure> writeOutputFile(const std::string& path, std::string_view bytes) {
  if (path == standardStreamPath) return failed(writeAllBytes(STDOUT_FILENO, bytes));
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    // Links in a loop name no file.
    if (errno == ELOOP) return lastFailure();
    return replaceWhole(nameToCreate(path), bytes, nullptr);
  }
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return writeDirectly(path, bytes);
  const std::string target = resolved(path);
  // The folder's permissions would let a rename replace a file that the user may not write.
  if (S_ISREG(status.st_mode) && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return lastFailure();
  return replaceWhole(target, bytes, &status);
}

std::optional<std::string> outputFailureLine(const std::string& path, const std::optional<WriteFailure>& failure) {
  if (!failure) return std::nullopt;
  const std::string where = failure->folder              ? "in " + *failure->folder
                            : path == standardStreamPath ? std::string("to standard output")
                                                         : path;
  return "cannot write " + where + ": " + failure->reason;
}
