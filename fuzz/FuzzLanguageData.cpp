// A translator's language data: lines "LANG KEY text" (language index, text
// key number, the text with its markup and the {coinBonusInvite} mark; "|"
// parts the items of a card list). The table is built from it and every
// text of the given languages is laid out as the widgets lay it out.
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"
#include "fuzz/FuzzInput.h"
#include "game/localisation/LanguageTable.h"

namespace {

engine::TextLayout& Layout() {
  static engine::TextLayout layout;
  return layout;
}

std::vector<std::string> Items(const std::string& text) {
  std::vector<std::string> items;
  std::size_t at = 0;
  for (std::size_t bar; (bar = text.find('|', at)) != std::string::npos; at = bar + 1)
    items.push_back(text.substr(at, bar - at));
  items.push_back(text.substr(at));
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  Layout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8192) return -1;  // a text table line, not a book
  std::vector<std::vector<LanguageColumn::Entry>> entries(LanguageText::languageCount);
  std::vector<std::string> given;
  for (const std::string& line : fuzz::Lines(std::string(reinterpret_cast<const char*>(data), size))) {
    std::istringstream in(line);
    int language = 0, key = 0;
    if (!(in >> language >> key)) continue;
    std::string text;
    std::getline(in, text);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    language = ((language % LanguageText::languageCount) + LanguageText::languageCount) % LanguageText::languageCount;
    key = ((key % textKeyCount) + textKeyCount) % textKeyCount;
    LanguageColumn::Entry entry(static_cast<TextKey>(key), std::string());
    entry.texts = Items(text);
    entries[language].push_back(std::move(entry));
  }
  std::vector<LanguageColumn> columns;
  for (auto& list : entries) columns.emplace_back(std::move(list));
  const LanguageTable table = LanguageTable::Build("Tramble", 300, columns);

  engine::TextStyle style;
  style.box = {300, 120};
  style.bestFit = true;
  for (int language = 0; language < LanguageText::languageCount; ++language) {
    if (columns[language].Entries().empty()) continue;
    style.language = static_cast<engine::Language>(language);
    for (const auto& entry : columns[language].Entries())
      for (const auto& texts : table.Items(entry.key)) {
        const std::string& text = texts[language];
        if (text.find(LanguageTable::coinPlaceholder) != std::string::npos) std::abort();
        Layout().layout(text, style);
      }
  }
  return 0;
}
