#include "hosts/browser/browser_host.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <deque>

#include "hosts/browser/page_keys.h"
#include "hosts/common/date_text.h"
#include "screen/frame_rgba.h"

namespace {

// A long drawing gives the browser a turn about once per animation frame, so keys arrive and the canvas updates.
constexpr double yieldInterval = 16;
constexpr double millisecondsPerTick = 1000 / ticksPerSecond;

std::array<std::uint8_t, rgbaFrameBytes> rgba;

// Keys typed and not yet read, in order.
std::deque<std::string> typedKeys;

}  // namespace

// The page's key handler calls this for every key typed on the page.
extern "C" EMSCRIPTEN_KEEPALIVE int quolvane_typeKey(const char* key) {
  auto text = pageKeyText(key);
  if (!text) return 0;
  typedKeys.push_back(std::move(*text));
  return 1;
}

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

bool BrowserHost::keyWaiting() { return !typedKeys.empty(); }

std::string BrowserHost::readKey() {
  if (typedKeys.empty()) return {};
  std::string key = std::move(typedKeys.front());
  typedKeys.pop_front();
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
