// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// The file in a frames folder that a run holds locked while it writes there.
inline constexpr const char* framesLockName = ".quolvane-writing";

// The folder that --frames writes, held for the run, so that frames of another run never mix in:
// created where it is missing, and refused while another run writes it or when it holds files. The
// lock is a file in the folder, locked with flock and removed again when the claim ends.
class FramesFolderClaim {
 public:
  struct Refusal {
    int status;
    std::string line;
  };

  explicit FramesFolderClaim(const std::string& folder);
  ~FramesFolderClaim();
  FramesFolderClaim(const FramesFolderClaim&) = delete;
  FramesFolderClaim& operator=(const FramesFolderClaim&) = delete;

  // Why the folder is not the run's, with the exit status; nothing when it is.
  const std::optional<Refusal>& refusal() const { return refusal_; }

 private:
  void release();

  std::string lockPath_;
  int descriptor_ = -1;
  std::optional<Refusal> refusal_;
};
