// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hosts/browser/page_imports.h"
#include "hosts/common/key_script.h"
#include "hosts/common/script_bytes.h"
#include "hosts/common/script_typing.h"
#include "screen/host.h"

// The most keys the page takes at once: of its address's script, and waiting from the keyboard, a
// paste or the buttons. Past it the rest is left out, with a note on the page.
inline constexpr std::uint64_t mostTypedKeys = 100000;

// Runs the program inside a web page. Frames go to the page's canvas and keys come from its key
// events; every wait hands control back to the browser through Asyncify, so the page stays alive.
class BrowserHost final : public Host {
 public:
  // A script from the page's address, typed as the headless host types one, up to mostTypedKeys keys.
  // A key that the user types ends it: the rest of the script is left untyped.
  void playScript(std::string script);

  void present(const Frame& frame) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;

  // Shows the last frame for good once the program has ended.
  void finish(const Frame& frame);

 private:
  // The address's script as it is being typed.
  struct Replay {
    explicit Replay(std::string script) : text(std::move(script)) {}
    std::string text;
    ScriptBytes bytes{text};
    KeyScriptReader reader{bytes};
    ScriptTyping typing{reader};
    std::uint64_t keysTyped = 0;
  };

  void show(PageState state);
  void showText();
  bool userKeyWaiting();

  const Frame* frame_ = nullptr;
  double lastYield_ = 0;
  std::optional<Replay> replay_;
};
