// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Writes all of `bytes` to the open file; the OS's reason when it cannot.
std::optional<std::string> writeAllBytes(int descriptor, std::string_view bytes);

// The permission bits that a new file gets: 0666 without the bits of the umask.
unsigned newFileMode();

// A file written whole in a folder under a name of its own, then given its name in one step, so that
// no one ever sees half a file. It is removed again unless it was given its name.
class TemporaryFile {
 public:
  // Creates the file in `folder`, readable and writable by its owner only; failure() tells why not.
  explicit TemporaryFile(const std::string& folder);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The OS's reason when the file could not be created or written.
  const std::optional<std::string>& failure() const { return failure_; }
  // While it is written: for its owner and mode.
  int descriptor() const { return descriptor_; }
  // Writes the bytes and closes the file.
  void write(std::string_view bytes);
  // Gives it the name `path` over what is there. The OS's reason when it cannot.
  std::optional<std::string> replace(const std::string& path);
  // After a write that did not fail: gives it the name `path` only where nothing is, not even a
  // symbolic link. EEXIST when something is, else the errno of a failure, or 0.
  int placeNew(const std::string& path);

 private:
  void fail();

  std::string path_;
  int descriptor_ = -1;
  bool named_ = false;
  std::optional<std::string> failure_;
};
