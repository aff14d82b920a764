#pragma once
// The built language table: for every key, one eleven-language text per item.
// Built from the language files, with the few texts the game fixes for all
// languages and the invite bonus filled in.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/LanguageColumn.h"
#include "game/localisation/LanguageText.h"
#include "game/localisation/TextKey.h"

class LanguageTable {
 public:
  static constexpr int heroCount = 7;
  static constexpr int hoverboardCount = 10;
  static constexpr int bonusItemCount = 5;
  // Where the invite bonus goes in `menuNoteInvite`; each language puts it
  // where its grammar wants the number.
  static constexpr std::string_view coinPlaceholder = "{coinBonusInvite}";

  // From the files of the language data folder. `title` is the game title of
  // the fixed texts; `coinBonusInvite` the coins quoted in the invite note,
  // taken once here and never updated.
  static LanguageTable Build(const std::string& title, int coinBonusInvite);
  // The same from the given columns, in language order (the first is the
  // English source); a language without a column, or a text its column
  // lacks, shows the English text, and each key a language lacks is logged
  // once (an empty column was logged by its reader already).
  static LanguageTable Build(const std::string& title, int coinBonusInvite, const std::vector<LanguageColumn>& columns);

  const std::vector<LanguageText::Texts>& Items(TextKey key) const;

  // Number of items of a key: 1 for a plain text, more for the card lists.
  static int ItemCount(TextKey key);
  // Texts the game sets itself for every language (the share and invite
  // messages, the notification title, the hoverboard tab); no language file
  // carries them.
  static bool IsFixed(TextKey key);

 private:
  void FillFromColumns(const std::vector<LanguageColumn>& columns, int coinBonusInvite);
  void FillGapsWithEnglish(const std::vector<LanguageColumn>& columns);
  void FillFixed(const std::string& title);

  std::array<std::vector<LanguageText::Texts>, textKeyCount> items;
};
