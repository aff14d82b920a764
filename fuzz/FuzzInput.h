#pragma once
// Splitting one fuzz input into the parts a target feeds its parser: a part
// starts after a line "--- NAME" (its name is NAME; the text before the first
// such line is the part named ""). Keeps the seed files readable by hand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct Part {
  std::string name;
  std::string text;
};

std::vector<Part> SplitParts(const std::uint8_t* data, std::size_t size);
// Lines of a text without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace fuzz
