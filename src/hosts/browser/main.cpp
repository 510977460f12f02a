#include "frame/program.h"
#include "hosts/browser/browser_host.h"
#include "screen/screen.h"

int main() {
  BrowserHost host;
  attachHost(host);
  runProgram();
  host.finish(screenFrame());
}
