#include "hosts/browser/picture_script.h"

#include <cstdio>

#include "triples/tree_path.h"

namespace {

std::string wholeNumberText(double number) {
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", number);
  return text;
}

}  // namespace

std::string pictureScript(double mode, const Triple& triple) {
  std::string script = wholeNumberText(mode);
  if (const auto letters = treePath(triple, maxAddressLetters)) return script + *letters;
  return script + "N" + wholeNumberText(triple.a) + "," + wholeNumberText(triple.b) + "," +
         wholeNumberText(triple.c) + "<Enter><Enter>";
}
