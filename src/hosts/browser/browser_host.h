// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "hosts/browser/page_imports.h"
#include "hosts/common/script_typing.h"
#include "hosts/common/sharp_bilinear.h"
#include "platform/host.h"
#include "program/program.h"
#include "screen/frame_rgba.h"

// The most keys the page takes at once: of its address's script, and waiting from the keyboard, a
// paste or the buttons. Past it the rest is left out, with a note on the page.
inline constexpr std::uint64_t mostTypedKeys = 100000;

// Runs the program inside a web page. Frames go to the page's canvas and keys come from its key
// events; every wait hands control back to the browser through Asyncify, so the page stays alive.
// The page has one; its exported callbacks reach it through a pointer of their file.
class BrowserHost final : public Host {
 public:
  // What typeKey tells the page.
  enum TypedKey { notTheProgramsKey = 0, keyTyped = 1, keyLeftOut = 2 };

  // Runs a fresh program for good, then again each time the page asks for one. The first shows the
  // title, unless the page's address holds a script: that is typed after the title, drawn unseen, so
  // that a link opens on its picture. After Q the last frame stays until the page asks.
  [[noreturn]] void run();

  // A key typed on the page, or a tap on the canvas at fractions of its size.
  TypedKey typeKey(const char* key);
  TypedKey tapMenu(double across, double down);
  // Stops the program where it waits, and starts a fresh one: with the title ("Neu starten"), or
  // after it, typing the script of the address the page now shows (Back and Forward).
  void startAfresh(Program::Start start);
  // The frame in the paper palette, as RGBA, for print.
  const std::uint8_t* paperFrame();
  // The frame shown now, in the palette that the page chose now, into the pixels the page paints.
  void recolourFrame();
  // The script that types the triple of the picture last shown into the N entry; empty before the first.
  const std::string& tripleAddress();
  // The frame shown now, enlarged by `factor` and scaled down smoothly to width x height, as RGBA.
  const std::uint8_t* blendedFrame(int width, int height, int factor);
  // The worksheet of the practice set shown now or last, linked to the page; empty before the first.
  const std::string& worksheet();

  void present(const Screen& screen) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;
  bool stopped() override;

 private:
  // The address's script as it is being typed.
  struct Replay : TypedScript {
    using TypedScript::TypedScript;
    std::uint64_t keysTyped = 0;
  };
  // The keys of the page last shown, whichever program showed it. Working them out walks the whole way
  // back, and most key waits, such as those of a walk stopped by a key, find the page as it was.
  struct PageAddress {
    ShownPage page;
    std::string script;
  };

  // The script of the page's address is checked whole before its first key is typed, up to
  // mostTypedKeys keys; a key that the user types ends it. False when the address holds no script to
  // type, or a bad one, which the page then names.
  bool typeAddress();
  // The script of the page shown now.
  const std::string& pageAddress();
  TypedKey typeIn(std::string key);
  void describe();
  void show(PageState state);
  std::array<Rgb, 16> shownPalette() const;
  void showText();
  bool userKeyWaiting();

  std::unique_ptr<Program> program_;
  // How the next program starts, once the page has asked for one; the running one stops meanwhile.
  std::optional<Program::Start> nextStart_;
  std::array<std::uint8_t, rgbaFrameBytes> rgba_{};
  std::array<std::uint8_t, rgbaFrameBytes> paperRgba_{};
  SharpBilinear blended_;
  double lastYield_ = 0;
  // Keys the user typed and the program has not read, in order: from the keyboard, the page's buttons,
  // pastes and taps on the menu bar.
  std::deque<std::string> typedKeys_;
  std::optional<Replay> replay_;
  // The key the user typed while a script was being typed. It ended the script and is used up: by the
  // walk that polls for a key (readKey), or else at the next key wait (keyWaiting), never as a command.
  // Whether a walk runs when it comes is a matter of milliseconds, and a Q would end the program.
  std::optional<std::string> scriptEndingKey_;
  std::optional<PageAddress> pageAddress_;
  // The page that the canvas's name last described.
  std::optional<ShownPage> described_;
  std::string tripleAddress_;
  // The practice set shown now or last, 0 before the first, and its worksheet.
  int practiceSet_ = 0;
  std::string worksheet_;
};
