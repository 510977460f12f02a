// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/browser/browser_host.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <utility>

#include "hosts/browser/address_script.h"
#include "hosts/browser/page_keys.h"
#include "hosts/common/date_text.h"
#include "hosts/common/named_keys.h"
#include "hosts/common/report.h"
#include "hosts/common/text_lines.h"
#include "pages/cell_keys.h"
#include "pages/menu_keys.h"
#include "pages/picture_script.h"
#include "pages/shown_page.h"
#include "practice/practice_set.h"
#include "practice/worksheet.h"
#include "program/shown_description.h"
#include "screen/frame_rgba.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace {

// A long drawing gives the browser a turn about once per animation frame, so keys arrive and the canvas updates.
constexpr double yieldInterval = 16;
constexpr double millisecondsPerTick = 1000 / ticksPerSecond;

// An address that spells out its longest way must be typed whole: "N", the letters and two Enters.
static_assert(maxAddressLetters + 3 < mostTypedKeys, "the longest address fits the keys typed of it");

// The page's one host, once its program runs.
BrowserHost* page = nullptr;

// The script of the page's address, decoded; nothing when the address holds none.
std::optional<std::string> addressScript() {
  const int size = quolvane_addressScriptSize();
  if (size < 0) return std::nullopt;
  std::string script(static_cast<std::size_t>(size) + 1, '\0');
  quolvane_copyAddressScript(script.data(), size + 1);
  script.pop_back();
  return script;
}

}  // namespace

// The page's key handler calls this for every key typed on the page.
extern "C" EMSCRIPTEN_KEEPALIVE int quolvane_typeKey(const char* key) {
  return page ? page->typeKey(key) : BrowserHost::notTheProgramsKey;
}

// A click or tap on the canvas, `across` and `down` as fractions of its size: a word of the menu bar
// types its hot key, a triple of Z's view or a row of a number's list the keys that lead to it.
extern "C" EMSCRIPTEN_KEEPALIVE int quolvane_tapMenu(double across, double down) {
  return page && page->tapMenu(across, down) == BrowserHost::keyTyped;
}

// "Neu starten": a fresh program, title and all.
extern "C" EMSCRIPTEN_KEEPALIVE void quolvane_restart() {
  if (page) page->startAfresh(Program::Start::withTitle);
}

// Back or Forward: a fresh program, after the title, types the script of the address now shown.
extern "C" EMSCRIPTEN_KEEPALIVE void quolvane_followAddress() {
  if (page) page->startAfresh(Program::Start::afterTitle);
}

// Print asks for the frame shown now, in the paper palette; nothing before the program runs.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* quolvane_paperFrame() {
  return page ? page->paperFrame() : nullptr;
}

// The palette switch asks for the frame shown now again, in the palette it chose.
extern "C" EMSCRIPTEN_KEEPALIVE void quolvane_recolourFrame() {
  if (page) page->recolourFrame();
}

// The QR code asks for the triple's form of the address, which may be shorter than its letters.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quolvane_tripleAddress() {
  return page ? page->tripleAddress().c_str() : "";
}

// The canvas between whole factors asks for the frame scaled to its size.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* quolvane_blendedFrame(int width, int height, int factor) {
  return page ? page->blendedFrame(width, height, factor) : nullptr;
}

// "Arbeitsblatt drucken" asks for the sheet of the practice set shown now or last.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quolvane_worksheet() { return page ? page->worksheet().c_str() : ""; }

void BrowserHost::run() {
  page = this;
  Program::Start start = typeAddress() ? Program::Start::afterTitle : Program::Start::withTitle;
  for (;;) {
    program_ = std::make_unique<Program>(*this);
    program_->run(start);
    if (!nextStart_) {
      showText();
      show(PageState::ended);
      while (!nextStart_) quolvane_waitForKey();
    }
    start = *nextStart_;
    nextStart_.reset();
    if (start == Program::Start::afterTitle) typeAddress();
  }
}

bool BrowserHost::typeAddress() {
  auto script = addressScript();
  // An address with nothing after #keys= is a plain visit.
  if (!script || script->empty()) return false;
  const AddressCheck check = checkAddressScript(*script);
  if (check.error) {
    const ScriptError& error = *check.error;
    std::fprintf(
        stderr, "%s\n",
        oneLine("#keys ignored, bad key script: " + error.message + "; correct it or remove it from the address")
            .c_str());
    quolvane_showBadAddress(static_cast<int>(error.fault), error.subject.c_str(), static_cast<double>(error.at));
    return false;
  }
  if (check.keys > mostTypedKeys) quolvane_showLeftOut(static_cast<double>(mostTypedKeys));
  replay_.emplace(std::move(*script));
  return true;
}

const std::string& BrowserHost::pageAddress() {
  const ShownPage& shown = program_->shown;
  if (!pageAddress_ || pageAddress_->page != shown)
    pageAddress_ = PageAddress{shown, shownPageKeys(shown, program_->state.place)};
  return pageAddress_->script;
}

void BrowserHost::startAfresh(Program::Start start) {
  nextStart_ = start;
  // Keys typed so far belong to the program that stops; those typed from now on, to the fresh one.
  typedKeys_.clear();
  replay_.reset();
}

const std::uint8_t* BrowserHost::paperFrame() {
  frameToRgba(program_->screen.frame, paperPalette(), paperRgba_.data());
  return paperRgba_.data();
}

void BrowserHost::recolourFrame() {
  if (program_) frameToRgba(program_->screen.frame, shownPalette(), rgba_.data());
}

std::array<Rgb, 16> BrowserHost::shownPalette() const {
  return paletteOf(static_cast<PaletteName>(quolvane_palette()), program_->screen.frame);
}

const std::string& BrowserHost::tripleAddress() {
  tripleAddress_ = shownPageTripleKeys(program_->shown);
  return tripleAddress_;
}

const std::uint8_t* BrowserHost::blendedFrame(int width, int height, int factor) {
  return blended_.scale(rgba_.data(), width, height, factor);
}

const std::string& BrowserHost::worksheet() {
  if (practiceSet_ == 0) return worksheet_;
  std::string link(static_cast<std::size_t>(quolvane_pageLink(nullptr, 0)) + 1, '\0');
  quolvane_pageLink(link.data(), static_cast<int>(link.size()));
  link.pop_back();
  worksheet_ = worksheetHtml(practiceSet(practiceSet_), link);
  return worksheet_;
}

BrowserHost::TypedKey BrowserHost::typeIn(std::string key) {
  if (replay_) {
    replay_.reset();
    scriptEndingKey_ = std::move(key);
    return keyTyped;
  }
  if (typedKeys_.size() >= mostTypedKeys) {
    quolvane_showLeftOut(static_cast<double>(mostTypedKeys));
    return keyLeftOut;
  }
  typedKeys_.push_back(std::move(key));
  return keyTyped;
}

BrowserHost::TypedKey BrowserHost::typeKey(const char* key) {
  auto text = pageKeyText(key);
  return text ? typeIn(std::move(*text)) : notTheProgramsKey;
}

// A child or grandchild in Z's view, or a row of a number's list, types the keys that lead there as the address's
// script is typed, one at each key wait, the first at once.
BrowserHost::TypedKey BrowserHost::tapMenu(double across, double down) {
  const int row = static_cast<int>(std::floor(down * textRows)) + 1;
  const int column = static_cast<int>(std::floor(across * textColumns)) + 1;
  if (row != 1) {
    const auto keys = cellKeysAt(program_->screen.text, row, column);
    if (!keys) return notTheProgramsKey;
    replay_.emplace(keyScriptOf(*keys));
    replay_->typing.pressNextGroup();
    return keyTyped;
  }
  const auto key = menuKeyAt(program_->screen.text, column);
  return key ? typeIn(std::string(1, *key)) : notTheProgramsKey;
}

// The user's key takes over from the address's script.
bool BrowserHost::userKeyWaiting() {
  if (typedKeys_.empty()) return false;
  replay_.reset();
  return true;
}

// The page names its canvas with the sentence before it shows the rows or the frame of a new page, so
// that a screen reader hears the page once and not each of its rows.
void BrowserHost::describe() {
  const ShownPage& shown = program_->shown;
  if (described_ == shown) return;
  described_ = shown;
  quolvane_showDescription(shownDescription(shown, Language::german).c_str(),
                           shownDescription(shown, Language::english).c_str());
}

// The program's screen is the one every call presents.
void BrowserHost::show(PageState state) {
  describe();
  frameToRgba(program_->screen.frame, shownPalette(), rgba_.data());
  quolvane_showFrame(rgba_.data(), static_cast<int>(state));
  lastYield_ = emscripten_get_now();
}

void BrowserHost::showText() {
  describe();
  quolvane_showText(frameText(program_->screen.text).c_str());
}

void BrowserHost::present(const Screen&) {
  if (emscripten_get_now() - lastYield_ < yieldInterval) return;
  show(PageState::running);
  emscripten_sleep(0);
}

bool BrowserHost::stopped() { return nextStart_.has_value(); }

bool BrowserHost::keyWaiting() {
  scriptEndingKey_.reset();
  return userKeyWaiting() || (replay_ && replay_->typing.keyWaiting());
}

std::string BrowserHost::readKey() {
  if (scriptEndingKey_) return *std::exchange(scriptEndingKey_, std::nullopt);
  if (userKeyWaiting()) {
    std::string key = std::move(typedKeys_.front());
    typedKeys_.pop_front();
    return key;
  }
  if (!replay_) return {};
  std::string key = replay_->typing.readKey();
  if (!key.empty() && ++replay_->keysTyped == mostTypedKeys) replay_.reset();
  return key;
}

// The address and the text rows follow only once the address's own script has been typed. The help
// page and the entries stay out of the history: the address keeps the page before them.
void BrowserHost::waitForKey() {
  if (keyWaiting() || (replay_ && replay_->typing.pressNextGroup())) return;
  replay_.reset();
  // The page hears of every other wait, the page changed or not: the first after a load, Back or
  // Forward takes the history entry's place, and an address the browser refused is set again.
  const ShownPage& shown = program_->shown;
  if (shown.kind != ShownPage::Kind::help && !shown.entryWaits) quolvane_showAddress(pageAddress().c_str());
  if (shown.kind == ShownPage::Kind::practice && shown.setNumber != practiceSet_) {
    practiceSet_ = shown.setNumber;
    quolvane_showPracticeSet(practiceSet_);
  }
  showText();
  while (!stopped() && !keyWaiting()) {
    show(PageState::waiting);
    quolvane_waitForKey();
  }
  // The browser has had its turns during the wait: a short drawing after the key paints in one go.
  lastYield_ = emscripten_get_now();
}

void BrowserHost::pause(double ticks) {
  show(PageState::pausing);
  emscripten_sleep(static_cast<unsigned>(ticks * millisecondsPerTick));
}

std::string BrowserHost::dateText() { return todaysDateText(); }
