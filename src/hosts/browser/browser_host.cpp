#include "hosts/browser/browser_host.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>

#include "hosts/browser/key_text.h"
#include "hosts/common/date_text.h"
#include "screen/frame_rgba.h"

namespace {

// A long drawing gives the browser a turn about once per animation frame, so keys arrive and the canvas updates.
constexpr double yieldInterval = 16;
constexpr double millisecondsPerTick = 1000 / ticksPerSecond;

std::array<std::uint8_t, rgbaFrameBytes> rgba;

}  // namespace

void BrowserHost::show(PageState state) {
  frameToRgba(*frame_, rgba.data());
  quolvane_showFrame(rgba.data(), static_cast<int>(state));
  lastYield_ = emscripten_get_now();
}

void BrowserHost::present(const Frame& frame) {
  frame_ = &frame;
  if (emscripten_get_now() - lastYield_ < yieldInterval) return;
  show(PageState::running);
  emscripten_sleep(0);
}

bool BrowserHost::keyWaiting() {
  while (!nextKey_ && quolvane_keyCount() > 0) nextKey_ = keyText(quolvane_takeKey());
  return nextKey_.has_value();
}

std::string BrowserHost::readKey() {
  if (!keyWaiting()) return {};
  std::string key = std::move(*nextKey_);
  nextKey_.reset();
  return key;
}

void BrowserHost::waitForKey() {
  while (!keyWaiting()) {
    show(PageState::waiting);
    quolvane_waitForKey();
  }
}

void BrowserHost::pause(double ticks) {
  show(PageState::pausing);
  emscripten_sleep(static_cast<unsigned>(ticks * millisecondsPerTick));
}

std::string BrowserHost::dateText() { return todaysDateText(); }

void BrowserHost::finish(const Frame& frame) {
  frame_ = &frame;
  show(PageState::ended);
}
