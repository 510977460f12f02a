#include "quiet_host.h"

#include "screen/screen.h"
#include "screen/vector_font.h"

void openQuietScreen() {
  static QuietHost host;
  attachHost(host);
  openGraphicsScreen();
  loadGlyphs();
  setColour(15, 8);
}
