#pragma once

#include "engine/text/FontFiles.h"
#include "engine/text/Language.h"

#include <array>
#include <memory>

namespace engine {

class FontFace;

// Which kind of font a piece of text wants before coverage is checked.
enum class FontRole { Latin, Arabic, Cjk };

// Loads the fonts once and answers which face draws a character. CJK text gets
// the regional face of the language (Japanese, Korean and Simplified Chinese
// draw a shared Han character differently); every other language uses the
// Japanese face, the collection's first. Missing files are logged and the next
// candidate or the fallback font stands in.
class FontLibrary {
 public:
  explicit FontLibrary(FontFiles files = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face whose metrics set line height; null only when no font opened at all.
  const FontFace* primary() const;
  const FontFace* face(FontRole role, Language language) const;
  // The preferred face for `role` if it has the character, else the first other
  // face that does, else the preferred one (which draws its missing-glyph box).
  const FontFace* faceFor(char32_t codepoint, FontRole role, Language language) const;
  // The same for display text: the bold face of the role when it has the
  // character, else the ordinary choice, so no script ever shows boxes.
  const FontFace* displayFaceFor(char32_t codepoint, FontRole role, Language language) const;

 private:
  enum class CjkRegion { Japanese, Korean, SimplifiedChinese, Count };
  static CjkRegion regionOf(Language language);
  const FontFace* cjk(CjkRegion region) const;
  const FontFace* boldCjk(CjkRegion region) const;
  const FontFace* displayFace(FontRole role, Language language) const;

  FontFiles files_;
  std::unique_ptr<FontFace> latin_;
  std::unique_ptr<FontFace> arabic_;
  std::unique_ptr<FontFace> fallback_;
  // Bold faces open on first use: most texts are not display texts.
  mutable std::unique_ptr<FontFace> displayLatin_, boldLatin_, boldArabic_;
  mutable bool displayTried_ = false;
  mutable std::array<std::unique_ptr<FontFace>, static_cast<size_t>(CjkRegion::Count)> boldCjk_;
  mutable std::array<bool, static_cast<size_t>(CjkRegion::Count)> boldCjkTried_{};
  // Regional faces open on first use: each is a large file most runs never need.
  mutable std::array<std::unique_ptr<FontFace>, static_cast<size_t>(CjkRegion::Count)> cjk_;
  mutable std::array<bool, static_cast<size_t>(CjkRegion::Count)> cjkTried_{};
};

}  // namespace engine
