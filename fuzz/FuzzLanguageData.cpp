// A translator's language file as the game reads it: the first byte picks the
// language ('0' English ... '9' Chinese, ':' Vietnamese, any other byte by
// its value), the rest is the file, a flat JSON object of key and text. The
// table is built from it over the built-in English, and every text of that
// language is laid out as the widgets lay it out.
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguageFiles.h"
#include "game/localisation/LanguageTable.h"

namespace {

engine::TextLayout& Layout() {
  static engine::TextLayout layout;
  return layout;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  Layout();
  LanguageFiles::BuiltInEnglish();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 16384) return -1;  // a language file, not a book
  const int language = (data[0] - '0' + 256) % LanguageText::languageCount;
  const std::string_view json(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<LanguageColumn> columns(LanguageText::languageCount);
  columns[0] = LanguageFiles::BuiltInEnglish();
  columns[language] = LanguageFile::Parse(json, LanguageFile::FileName(language)).value_or(LanguageColumn{});
  const LanguageTable table = LanguageTable::Build("Tramble", 300, columns);

  engine::TextStyle style;
  style.box = {300, 120};
  style.bestFit = true;
  style.language = static_cast<engine::Language>(language);
  for (const LanguageColumn::Entry& entry : columns[language].Entries())
    for (const auto& texts : table.Items(entry.key)) {
      const std::string& text = texts[language];
      if (text.find(LanguageTable::coinPlaceholder) != std::string::npos) std::abort();
      Layout().layout(text, style);
    }
  return 0;
}
