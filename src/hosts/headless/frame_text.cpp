#include "hosts/headless/frame_text.h"

#include <fstream>

bool writeFrameText(const TextShadow& shadow, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  for (const std::string& line : frameTextLines(shadow)) file << line << '\n';
  file.close();
  return static_cast<bool>(file);
}
