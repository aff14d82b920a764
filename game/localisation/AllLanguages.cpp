#include "game/localisation/AllLanguages.h"

#include "game/localisation/LanguageTable.h"
#include "game/state/Modules.h"

namespace {

// Built at the first read, long after the game-state defaults are in place,
// so the invite note quotes the bonus the record holds at that moment.
const LanguageTable& Table() {
  static const LanguageTable table = LanguageTable::Build(AllLanguages::gameName, Modules::coinBonusInvite);
  return table;
}

}  // namespace

void AllLanguages::Load() { Table(); }

const std::vector<LanguageText::Texts>& AllLanguages::Items(TextKey key) { return Table().Items(key); }
