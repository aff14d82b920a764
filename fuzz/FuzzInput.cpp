/*
 * Cuts text at newlines, either into named parts at marker lines or into plain lines.
 */
#include "fuzz/FuzzInput.h"

namespace fuzz {

std::vector<Part> SplitParts(const std::uint8_t* data, std::size_t size) {
  const std::string all(reinterpret_cast<const char*>(data), size);
  // The unnamed part exists from the start, so the result has a first element even for empty
  // input.
  std::vector<Part> parts(1);
  std::size_t at = 0;
  while (at <= all.size()) {
    std::size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(at, end - at);
    if (line.rfind("--- ", 0) == 0) {
      parts.push_back({line.substr(4), {}});
    } else {
      parts.back().text += line;
      if (end < all.size()) parts.back().text += '\n';
    }
    at = end + 1;
  }
  return parts;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // A final newline opens no extra line: "a\n" gives one line, "a\n\n" gives two.
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

}  // namespace fuzz
