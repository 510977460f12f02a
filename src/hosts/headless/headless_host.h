// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "hosts/common/key_script.h"
#include "hosts/common/script_typing.h"
#include "hosts/native/frame_png.h"
#include "pages/shown_page.h"
#include "platform/host.h"
#include "screen/frame.h"

// Why the host stopped a headless run; the session reports it.
struct HeadlessStop {
  enum class Reason { scriptEnded, walkLimit, outputFailed, tooManyFrames, badScript, unreadableScript } reason;
  std::string detail;
};

// Where --frames writes, and in what style.
struct FrameFolder {
  std::string path;
  PictureStyle style;
};

// Frame names have six digits, so that they sort; a run stops before it would need a seventh.
inline constexpr int mostFrames = 999999;

// The name of frame `number`, without its extension; nothing past mostFrames.
std::optional<std::string> frameStem(int number);

// The frame and the text cells the host was last presented, and the program's record of the page
// they show, kept when it stops.
struct ShownPicture {
  Frame frame;
  TextShadow text;
  ShownPage shown{};
};

// Plays a key script: the next group is pressed whenever the program waits and no key waits.
// Pauses take no time. The script is read as it is typed, so its length costs no memory. It stops the
// program at the end of the script, at the walk limit, or when a frame cannot be written, and keeps
// the picture of that wait, whatever the program paints on its way out.
class HeadlessHost final : public Host {
 public:
  HeadlessHost(KeyScriptReader& script, std::string dateText, double walkLimit, std::optional<FrameFolder> frames);

  void present(const Screen& screen) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;
  bool stopped() override;

  bool scriptKeysUnread() const;
  // The program's record of what its screen shows, kept with the picture of the wait where the host stops.
  void follow(const ShownPage& shown) { shown_ = &shown; }
  const std::optional<HeadlessStop>& stop() const { return stop_; }
  // The picture of the wait where the host stopped; nothing when the program ended by itself.
  const std::optional<ShownPicture>& stoppedPicture() const { return stoppedPicture_; }

 private:
  void writeFrame(const Screen& screen);
  void endOfScript();
  void stopWith(HeadlessStop stop);

  KeyScriptReader& script_;
  ScriptTyping typing_;
  std::string dateText_;
  double walkLimit_;
  double emptyPolls_ = 0;
  std::optional<FrameFolder> frames_;
  int framesWritten_ = 0;
  const Screen* screen_ = nullptr;
  const ShownPage* shown_ = nullptr;
  std::optional<HeadlessStop> stop_;
  std::optional<ShownPicture> stoppedPicture_;
};
