#include "hosts/headless/headless_host.h"

#include <cstdio>

#include "hosts/headless/frame_text.h"
#include "hosts/native/frame_png.h"
#include "screen/screen.h"

HeadlessHost::HeadlessHost(std::vector<KeyGroup> groups, std::string dateText, double walkLimit,
                           std::optional<std::string> framesDirectory)
    : groups_(groups.begin(), groups.end()),
      dateText_(std::move(dateText)),
      walkLimit_(walkLimit),
      framesDirectory_(std::move(framesDirectory)) {
  // A group at the very start is typed during the title.
  if (!groups_.empty() && groups_.front().bracketed) pressNextGroup();
}

void HeadlessHost::present(const Frame& frame) {
  if (framesDirectory_) writeFrame(frame);
}

void HeadlessHost::writeFrame(const Frame& frame) {
  char name[16];
  std::snprintf(name, sizeof name, "/%04d", ++framesWritten_);
  const std::string stem = *framesDirectory_ + name;
  if (!writeFramePng(frame, stem + ".png")) throw HeadlessStop{HeadlessStop::Reason::outputFailed, stem + ".png"};
  if (!writeFrameText(screenText(), stem + ".txt")) {
    throw HeadlessStop{HeadlessStop::Reason::outputFailed, stem + ".txt"};
  }
}

bool HeadlessHost::keyWaiting() { return !buffer_.empty(); }

std::string HeadlessHost::readKey() {
  if (buffer_.empty()) {
    if (++emptyPolls_ >= walkLimit_) throw HeadlessStop{HeadlessStop::Reason::walkLimit, {}};
    return {};
  }
  emptyPolls_ = 0;
  std::string key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

void HeadlessHost::waitForKey() {
  emptyPolls_ = 0;
  if (buffer_.empty()) pressNextGroup();
  if (buffer_.empty()) throw HeadlessStop{HeadlessStop::Reason::scriptEnded, {}};
}

void HeadlessHost::pressNextGroup() {
  while (buffer_.empty() && !groups_.empty()) {
    for (std::string& key : groups_.front().keys) buffer_.push_back(std::move(key));
    groups_.pop_front();
  }
}

void HeadlessHost::pause(double) {}

std::string HeadlessHost::dateText() { return dateText_; }

bool HeadlessHost::scriptKeysUnread() const { return !buffer_.empty() || !groups_.empty(); }
