// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/headless/headless_host.h"

#include <cstdio>
#include <utility>

#include "hosts/headless/frame_files.h"
#include "screen/screen.h"

// Feeds the program the keys of a script and records why the run had to stop. present remembers
// the live screen and, with a frames folder, saves each picture under the next number, while
// readKey and waitForKey take keys from the typing object. Every forced end goes through stopWith,
// whose reason makes stopped return true.
std::optional<std::string> frameStem(int number) {
  if (number < 1 || number > mostFrames) return std::nullopt;
  char name[8];
  std::snprintf(name, sizeof name, "%06d", number);
  return name;
}

HeadlessHost::HeadlessHost(KeyScriptReader& script, std::string dateText, double walkLimit,
                           std::optional<FrameFolder> frames)
    : script_(script),
      typing_(script),
      dateText_(std::move(dateText)),
      walkLimit_(walkLimit),
      frames_(std::move(frames)) {}

void HeadlessHost::present(const Screen& screen) {
  screen_ = &screen;
  if (frames_) writeFrame(screen);
}

void HeadlessHost::writeFrame(const Screen& screen) {
  const auto stem = frameStem(framesWritten_ + 1);
  if (!stem) return stopWith({HeadlessStop::Reason::tooManyFrames, {}});
  ++framesWritten_;
  const std::string path = frames_->path + "/" + *stem;
  auto failure = writePngFile(path + ".png", screen.frame, frames_->style);
  if (!failure) failure = writeTextFile(path + ".txt", screen.text);
  if (failure) stopWith({HeadlessStop::Reason::outputFailed, *failure});
}

bool HeadlessHost::keyWaiting() { return typing_.keyWaiting(); }

std::string HeadlessHost::readKey() {
  if (!typing_.keyWaiting()) {
    // Only empty polls in a row count, since a key or a wait sets the count back to 0: with a
    // limit of 3, the third poll without a key stops the run.
    if (++emptyPolls_ >= walkLimit_) stopWith({HeadlessStop::Reason::walkLimit, {}});
    return {};
  }
  emptyPolls_ = 0;
  return typing_.readKey();
}

void HeadlessHost::waitForKey() {
  emptyPolls_ = 0;
  // A new group is pressed only when no key is left waiting; when none can be pressed, the script
  // is over.
  if (!typing_.keyWaiting() && !typing_.pressNextGroup()) endOfScript();
}

void HeadlessHost::endOfScript() {
  const auto& error = script_.error();
  if (!error) return stopWith({HeadlessStop::Reason::scriptEnded, {}});
  const auto reason = error->fault == ScriptFault::unreadable ? HeadlessStop::Reason::unreadableScript
                                                              : HeadlessStop::Reason::badScript;
  stopWith({reason, error->message});
}

void HeadlessHost::stopWith(HeadlessStop stop) {
  stop_ = std::move(stop);
  // The picture is copied because screen_ points at a screen the program may still paint; a stop
  // before the first present keeps none.
  if (screen_) stoppedPicture_ = ShownPicture{screen_->frame, screen_->text, shown_ ? *shown_ : ShownPage{}};
}

void HeadlessHost::pause(double) {}

std::string HeadlessHost::dateText() { return dateText_; }

bool HeadlessHost::stopped() { return stop_.has_value(); }

bool HeadlessHost::scriptKeysUnread() const { return typing_.keysLeft() || script_.error(); }
