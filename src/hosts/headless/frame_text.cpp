/*
 * Joins a text shadow's lines into one newline-terminated text.
 */
#include "hosts/headless/frame_text.h"

std::string frameText(const TextShadow& shadow) {
  std::string text;
  for (const std::string& line : frameTextLines(shadow)) text += line + '\n';
  return text;
}
