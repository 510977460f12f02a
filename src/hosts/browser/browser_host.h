#pragma once

#include <string>

#include "hosts/browser/page_imports.h"
#include "screen/host.h"

// Runs the program inside a web page. Frames go to the page's canvas and keys come from its key
// events; every wait hands control back to the browser through Asyncify, so the page stays alive.
class BrowserHost final : public Host {
 public:
  void present(const Frame& frame) override;
  bool keyWaiting() override;
  std::string readKey() override;
  void waitForKey() override;
  void pause(double ticks) override;
  std::string dateText() override;

  // Shows the last frame for good once the program has ended.
  void finish(const Frame& frame);

 private:
  void show(PageState state);

  const Frame* frame_ = nullptr;
  double lastYield_ = 0;
};
