/*
 * Chooses a font face for a character from its script role and language. Latin, Arabic and
 * fallback fonts open in the constructor, CJK and bold ones on first request. Running text uses
 * faceFor, which tries the role's face and then the others; titles use displayFaceFor, which tries
 * bold faces first and ends in faceFor. Const methods fill the lazy slots, so concurrent callers
 * need a lock of their own. Returned pointers belong to the library.
 */
#include "engine/text/FontLibrary.h"

#include "engine/text/FontFace.h"
#include "engine/text/detail/TextLog.h"

#include <string>
#include <vector>

namespace engine {

namespace {

std::unique_ptr<FontFace> openFirst(const std::vector<std::string>& candidates, const char* role) {
  for (const std::string& path : candidates)
    if (auto face = FontFace::load(path)) return face;
  textLog(std::string("no ") + role + " font could be opened");
  return nullptr;
}

bool endsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first because the subtraction would wrap for a text shorter than the
  // suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Face index of the region inside a collection, by family name ("Noto Sans CJK KR"),
// so a collection with another face order still gives the right glyph forms.
int regionalFaceIndex(const std::string& path, const char* code, int usual) {
  const std::vector<std::string> names = FontFace::familyNames(path);
  // Monospaced faces in the same collection can end in the same region code, so names containing
  // "Mono" are passed over.
  for (size_t i = 0; i < names.size(); ++i)
    if (endsWith(names[i], std::string(" ") + code) && names[i].find("Mono") == std::string::npos)
      return static_cast<int>(i);
  // No name matched: with usual 2, a file of five faces gives 2 and a file of one gives 0. An
  // unreadable file also gives 0, and the load that follows reports it.
  return names.size() > static_cast<size_t>(usual) ? usual : 0;
}

}  // namespace

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
  latin_ = openFirst(files_.latin, "Latin");
  arabic_ = openFirst(files_.arabic, "Arabic");
  fallback_ = openFirst(files_.fallback, "fallback");
}

FontLibrary::~FontLibrary() = default;

FontLibrary::CjkRegion FontLibrary::regionOf(Language language) {
  switch (language) {
    case Language::Korean: return CjkRegion::Korean;
    case Language::SimplifiedChinese: return CjkRegion::SimplifiedChinese;
    // Every other language gets Japanese glyph forms, so Han characters inside, say, Russian text
    // still have a region.
    default: return CjkRegion::Japanese;
  }
}

const FontFace* FontLibrary::cjk(CjkRegion region) const {
  // The region's value indexes the slots and the codes, and is also the usual face index, so all
  // three must keep the order Japanese, Korean, Simplified Chinese.
  const auto slot = static_cast<size_t>(region);
  if (!cjkTried_[slot]) {
    // Set before trying, so a missing font is searched for and logged once, not on every call.
    cjkTried_[slot] = true;
    static constexpr const char* codes[] = {"JP", "KR", "SC"};
    for (const std::string& path : files_.cjk) {
      const int index = regionalFaceIndex(path, codes[slot], static_cast<int>(slot));
      if ((cjk_[slot] = FontFace::load(path, index))) break;
    }
    if (!cjk_[slot])
      textLog(std::string("Noto Sans CJK ") + codes[slot] + " missing, using the fallback font " +
              (fallback_ ? "for Han, kana and Hangul" : "(also missing: CJK shows as boxes)"));
  }
  return cjk_[slot] ? cjk_[slot].get() : fallback_.get();
}

const FontFace* FontLibrary::boldCjk(CjkRegion region) const {
  const auto slot = static_cast<size_t>(region);
  if (!boldCjkTried_[slot]) {
    boldCjkTried_[slot] = true;
    static constexpr const char* codes[] = {"JP", "KR", "SC"};
    for (const std::string& path : files_.boldCjk) {
      const int index = regionalFaceIndex(path, codes[slot], static_cast<int>(slot));
      if ((boldCjk_[slot] = FontFace::load(path, index))) break;
    }
  }
  // Unlike cjk, this does not substitute the fallback font: null lets displayFaceFor move on to
  // the text faces.
  return boldCjk_[slot].get();
}

const FontFace* FontLibrary::displayFace(FontRole role, Language language) const {
  if (!displayTried_) {
    displayTried_ = true;
    for (const std::string& path : files_.displayLatin)
      if ((displayLatin_ = FontFace::load(path))) break;
    for (const std::string& path : files_.boldLatin)
      if ((boldLatin_ = FontFace::load(path))) break;
    for (const std::string& path : files_.boldArabic)
      if ((boldArabic_ = FontFace::load(path))) break;
    if (!displayLatin_) textLog("no display font could be opened: titles use the text faces");
  }
  switch (role) {
    case FontRole::Arabic: return boldArabic_.get();
    case FontRole::Cjk: return boldCjk(regionOf(language));
    case FontRole::Latin: break;
  }
  // The heavy face has no Cyrillic: a Russian title stays in one bold face throughout.
  if (language == Language::Russian && boldLatin_) return boldLatin_.get();
  // Null when neither bold Latin face opened.
  return displayLatin_ ? displayLatin_.get() : boldLatin_.get();
}

const FontFace* FontLibrary::displayFaceFor(char32_t codepoint, FontRole role, Language language) const {
  const FontFace* bold = displayFace(role, language);
  if (bold && bold->hasCodepoint(codepoint)) return bold;
  // Covers characters the heavy face lacks, such as a Cyrillic letter in an English title, before
  // giving up on bold.
  if (role == FontRole::Latin && boldLatin_ && boldLatin_->hasCodepoint(codepoint)) return boldLatin_.get();
  return faceFor(codepoint, role, language);
}

const FontFace* FontLibrary::primary() const {
  if (latin_) return latin_.get();
  if (arabic_) return arabic_.get();
  if (fallback_) return fallback_.get();
  // Reached only without a fallback font, so the result is null if no CJK file opens either.
  return cjk(CjkRegion::Japanese);
}

const FontFace* FontLibrary::face(FontRole role, Language language) const {
  const FontFace* wanted = nullptr;
  switch (role) {
    case FontRole::Latin: wanted = latin_.get(); break;
    case FontRole::Arabic: wanted = arabic_.get(); break;
    case FontRole::Cjk: wanted = cjk(regionOf(language)); break;
  }
  return wanted ? wanted : primary();
}

const FontFace* FontLibrary::faceFor(char32_t codepoint, FontRole role, Language language) const {
  const FontFace* wanted = face(role, language);
  if (wanted && wanted->hasCodepoint(codepoint)) return wanted;
  // Building this list may open the CJK font even if an earlier entry has the glyph. When that
  // font is missing, cjk returns the fallback, which then merely appears twice.
  const FontFace* others[] = {latin_.get(), arabic_.get(), cjk(regionOf(language)), fallback_.get()};
  for (const FontFace* other : others)
    if (other && other != wanted && other->hasCodepoint(codepoint)) return other;
  // No face has the character. The role's face is returned anyway, so a non-null result does not
  // promise a glyph; null means no font opened at all.
  return wanted;
}

}  // namespace engine
