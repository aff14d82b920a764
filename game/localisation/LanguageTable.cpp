#include "game/localisation/LanguageTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/localisation/LanguageDataFolder.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguageFiles.h"

namespace {

constexpr int indexChinese = 9;
constexpr int indexVietnamese = 10;

std::string WithCoins(std::string text, const std::string& coins) {
  const std::string_view mark = LanguageTable::coinPlaceholder;
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + coins.size())) {
    text.replace(at, mark.size(), coins);
  }
  return text;
}

}  // namespace

LanguageTable LanguageTable::Build(const std::string& title, int coinBonusInvite) {
  return Build(title, coinBonusInvite, LanguageFiles::ReadFolder(LanguageDataFolder::Find()));
}

LanguageTable LanguageTable::Build(const std::string& title, int coinBonusInvite,
                                   const std::vector<LanguageColumn>& columns) {
  LanguageTable table;
  for (int key = 0; key < textKeyCount; ++key) {
    table.items[key].resize(ItemCount(static_cast<TextKey>(key)));
  }
  table.FillFromColumns(columns, coinBonusInvite);
  table.FillFixed(title);
  return table;
}

const std::vector<LanguageText::Texts>& LanguageTable::Items(TextKey key) const { return items[static_cast<int>(key)]; }

int LanguageTable::ItemCount(TextKey key) {
  switch (key) {
    case TextKey::heroInfoHero: return heroCount;
    case TextKey::heroInfoHoverboard: return hoverboardCount;
    case TextKey::otherNameItemBonus:
    case TextKey::otherInfoItemBonus: return bonusItemCount;
    default: return 1;
  }
}

bool LanguageTable::IsFixed(TextKey key) {
  switch (key) {
    case TextKey::menuInforDetail:
    case TextKey::menuInforStart:
    case TextKey::menuInforEnd:
    case TextKey::menuMessageInvite:
    case TextKey::notifiTitle:
    case TextKey::heroHoverboard:
    case TextKey::shopHoverboard: return true;
    default: return false;
  }
}

void LanguageTable::FillFromColumns(const std::vector<LanguageColumn>& columns, int coinBonusInvite) {
  const std::string coins = std::to_string(coinBonusInvite);
  const int languages = std::min<int>(columns.size(), LanguageText::languageCount);
  for (int language = 0; language < languages; ++language) {
    for (const LanguageColumn::Entry& entry : columns[language].Entries()) {
      if (IsFixed(entry.key)) continue;
      std::vector<LanguageText::Texts>& list = items[static_cast<int>(entry.key)];
      for (std::size_t item = 0; item < list.size() && item < entry.texts.size(); ++item) {
        list[item][language] = WithCoins(entry.texts[item], coins);
      }
    }
  }
  FillGapsWithEnglish(columns);
}

// A text a translation still lacks shows in English, not as a blank widget.
void LanguageTable::FillGapsWithEnglish(const std::vector<LanguageColumn>& columns) {
  for (int key = 0; key < textKeyCount; ++key) {
    std::vector<LanguageText::Texts>& list = items[key];
    for (std::size_t item = 0; item < list.size(); ++item) {
      std::string lacking;
      for (int language = 1; language < LanguageText::languageCount; ++language) {
        std::string& text = list[item][language];
        if (!text.empty()) continue;
        text = list[item][0];
        const bool read = language < static_cast<int>(columns.size()) && !columns[language].Entries().empty();
        if (read && !IsFixed(static_cast<TextKey>(key))) lacking += " " + LanguageFile::FileName(language);
      }
      if (lacking.empty()) continue;
      std::string name(textKeyNames[key]);
      if (list.size() > 1) name += "." + std::to_string(item);
      engine::log("Language data: no \"", name, "\" in", lacking, "; showing the English text");
    }
  }
}

void LanguageTable::FillFixed(const std::string& title) {
  auto set = [this](TextKey key, const std::string& text) { items[static_cast<int>(key)].front().fill(text); };
  auto text = [this](TextKey key, int language) -> std::string& {
    return items[static_cast<int>(key)].front()[language];
  };

  // The title is a name and reads the same everywhere.
  set(TextKey::notifiTitle, title);

  // These leave the game: the share post (start text, score, end text), its
  // description and the invitation land with people whose language the game
  // does not know, so they keep one English wording; the Vietnamese release
  // has its own, in plain letters that every messenger shows alike.
  set(TextKey::menuMessageInvite, "Come play this great game!");
  set(TextKey::menuInforDetail, title + " is a fun, addicting, endless running game.");
  set(TextKey::menuInforStart, "I scored");
  set(TextKey::menuInforEnd, "points, in " + title + ", what about you?");
  text(TextKey::menuInforDetail, indexVietnamese) = title + " rat vui. hap dan, mot the loai tro choi chay vo han.";
  text(TextKey::menuInforStart, indexVietnamese) = "Toi dat duoc";
  text(TextKey::menuInforEnd, indexVietnamese) = "diem, trong tro choi " + title + ", con ban thi sao?";

  // The board tabs carry the product name; only the Chinese and Vietnamese
  // releases sell the board under a name of their own.
  for (TextKey key : {TextKey::heroHoverboard, TextKey::shopHoverboard}) {
    set(key, "HOVERBOARD");
    text(key, indexChinese) = "滑板";
    text(key, indexVietnamese) = "VÁN BAY";
  }
}
