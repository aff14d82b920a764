/*
 * Divides a text range into runs that can each be shaped in one call. Every character first gets a
 * definite script, then the script picks a font role and the library picks a face for that
 * character. Neighbours that agree on level, script and face are merged into one run.
 */
#include "engine/text/detail/RunSplitter.h"

#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"

#include <hb.h>

namespace engine {

namespace {

// These scripts say nothing about which font to use, so such characters borrow a script from their
// surroundings.
bool isNeutral(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Scripts without a case of their own, such as Greek or Cyrillic, ask for the Latin role.
FontRole roleOf(hb_script_t script) {
  switch (script) {
    case HB_SCRIPT_ARABIC: return FontRole::Arabic;
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
    case HB_SCRIPT_HANGUL:
    case HB_SCRIPT_BOPOMOFO: return FontRole::Cjk;
    default: return FontRole::Latin;
  }
}

// Neutral text in a CJK language (full-width punctuation, digits in a Japanese
// line) looks right only in the CJK face.
hb_script_t defaultScript(Language language) {
  switch (language) {
    case Language::Arabic: return HB_SCRIPT_ARABIC;
    case Language::Japanese:
    case Language::SimplifiedChinese: return HB_SCRIPT_HAN;
    case Language::Korean: return HB_SCRIPT_HANGUL;
    default: return HB_SCRIPT_LATIN;
  }
}

}  // namespace

// Returns one script per character, with index 0 standing for `start`. Only the given range is
// looked at, so a wrapped line's neutrals can't take a script from a neighbouring line.
std::vector<std::uint32_t> RunSplitter::resolvedScripts(std::u32string_view paragraph, size_t start, size_t end) const {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<std::uint32_t> scripts(end - start);
  // Neutrals before the first strong character take that character's script.
  hb_script_t current = HB_SCRIPT_INVALID;
  // Finds the script that leading neutrals will use: in "(abc" the bracket becomes Latin.
  for (size_t i = start; i < end && current == HB_SCRIPT_INVALID; ++i) {
    const hb_script_t script = hb_unicode_script(unicode, paragraph[i]);
    if (!isNeutral(script)) current = script;
  }
  // Reached when the range holds nothing but neutrals, such as "12:30"; the language then decides.
  if (current == HB_SCRIPT_INVALID) current = defaultScript(language_);
  for (size_t i = start; i < end; ++i) {
    const hb_script_t script = hb_unicode_script(unicode, paragraph[i]);
    // A neutral leaves `current` alone and so inherits the script before it. In "abc 日本" the space
    // counts as Latin, and Han starts at 日.
    if (!isNeutral(script)) current = script;
    scripts[i - start] = current;
  }
  return scripts;
}

std::vector<TextRun> RunSplitter::split(std::u32string_view paragraph, const std::vector<std::uint8_t>& levels,
                                        size_t start, size_t end) const {
  std::vector<TextRun> runs;
  const std::vector<std::uint32_t> scripts = resolvedScripts(paragraph, start, end);
  for (size_t i = start; i < end; ++i) {
    const auto script = static_cast<hb_script_t>(scripts[i - start]);
    const FontRole role = roleOf(script);
    // Chosen per character, since one face may lack a glyph that its neighbours have. A null face
    // still forms a run, which the shapers skip.
    const FontFace* face =
        display_ ? fonts_.displayFaceFor(paragraph[i], role, language_) : fonts_.faceFor(paragraph[i], role, language_);
    // A mark stays with its base character's face when that face can draw it.
    if (!runs.empty() && runs.back().end == i && runs.back().face != face &&
        hb_unicode_general_category(hb_unicode_funcs_get_default(), paragraph[i]) ==
            HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK &&
        runs.back().face && runs.back().face->hasCodepoint(paragraph[i]))
      face = runs.back().face;
    // A mark of inherited script already carries its base's script, so once it keeps the face too
    // it joins the base's run, provided the levels match.
    if (!runs.empty() && runs.back().level == levels[i] && runs.back().script == script && runs.back().face == face) {
      runs.back().end = i + 1;
      continue;
    }
    runs.push_back({i, i + 1, levels[i], static_cast<std::uint32_t>(script), face});
  }
  return runs;
}

}  // namespace engine
