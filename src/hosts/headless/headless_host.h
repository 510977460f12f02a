#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/key_script.h"
#include "screen/host.h"

// Ends a headless run from inside the program; the session catches it.
struct HeadlessStop {
  enum class Reason { scriptEnded, walkLimit, outputFailed } reason;
  std::string detail;
};

// Plays a key script: the next group is pressed whenever the program waits and no key waits.
// Pauses take no time.
class HeadlessHost final : public Host {
 public:
  HeadlessHost(std::vector<KeyGroup> groups, std::string dateText, double walkLimit,
               std::optional<std::string> framesDirectory);

  void present(const Frame& frame) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;

  bool scriptKeysUnread() const;

 private:
  void pressNextGroup();
  void writeFrame(const Frame& frame);

  std::deque<KeyGroup> groups_;
  std::deque<std::string> buffer_;
  std::string dateText_;
  double walkLimit_;
  double emptyPolls_ = 0;
  std::optional<std::string> framesDirectory_;
  int framesWritten_ = 0;
};
