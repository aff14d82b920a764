#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text with its markup taken out: one colour per remaining character.
struct RichText {
  std::u32string text;
  std::vector<glm::vec4> colours;
};

// Reads the colour markup the game's texts carry: <color=name>, <color=#rrggbb>,
// <color=#rrggbbaa> and </color>, nested. Anything else that looks like a tag is
// logged and kept as visible text, so a typo in a translation shows up on screen
// rather than silently eating words.
class RichTextParser {
 public:
  // A tag colour's alpha multiplies the base alpha, so fading a text also fades
  // its coloured words.
  static RichText parse(std::u32string_view source, glm::vec4 baseColour);
  static RichText plain(std::u32string_view source, glm::vec4 baseColour);

  // "green", "#ff8800", "#ff880080", optionally quoted; empty when not a colour.
  static std::optional<glm::vec4> parseColour(std::u32string_view value);
};

}  // namespace engine
