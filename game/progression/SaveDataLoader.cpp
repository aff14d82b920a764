#include "game/progression/SaveDataLoader.h"

#include "engine/text/Language.h"
#include "engine/ui/Ui.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/SaveFormat.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {

std::string Read(const std::string& key, const std::string& fallback = "") {
  std::string value = SaveLoadData::LoadData(key, true);
  return value.empty() ? fallback : value;
}

// A verified value can still be nonsense (a damaged or hand-made store; the
// save routines never write one): it reads as its default, with one line.
std::int64_t ReadNumber(const std::string& key, std::int64_t fallback, std::int64_t min, std::int64_t max) {
  std::string text = SaveLoadData::LoadData(key, true);
  if (text.empty()) return fallback;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && value >= min && value <= max) return value;
  engine::log("save: the stored \"", key, "\" is not a whole number from ", min, " to ", max, "; reading it as ",
              fallback);
  return fallback;
}

int ReadInt(const std::string& key, int fallback, int min = 0, int max = INT_MAX) {
  return static_cast<int>(ReadNumber(key, fallback, min, max));
}

// Thousandths are signed whole numbers in the store.
float ReadThousandths(const std::string& key) {
  constexpr std::int64_t limit = INT64_C(9200000000000000000);
  return static_cast<float>(static_cast<double>(ReadNumber(key, 0, -limit, limit)) / 1000.0);
}

// "a;b;c" of whole numbers from 0 up; anything else reads as `fallback`.
std::vector<int> ReadTriple(const std::string& key, const std::string& fallback) {
  std::vector<std::string> pieces = SaveFormat::Split(Read(key, fallback));
  std::vector<int> values;
  for (const std::string& piece : pieces) {
    int value = -1;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec != std::errc() || end != piece.data() + piece.size() || value < 0) break;
    values.push_back(value);
  }
  if (pieces.size() == 3 && values.size() == 3) return values;
  engine::log("save: the stored \"", key, "\" is not three whole numbers; reading it as ", fallback);
  return SaveFormat::ParseTriple(fallback);
}

// A code the game has no template for reads as the default one.
std::string ReadCode(const std::string& key, const std::vector<std::string>& known) {
  std::string code = Read(key, known.front());
  if (std::find(known.begin(), known.end(), code) != known.end()) return code;
  engine::log("save: the stored \"", key, "\" names no template the game has; reading it as ", known.front());
  return known.front();
}

// Index of a short code in the language table, or -1.
int LanguageIndex(const std::string& shortCode) {
  for (int i = 0; i < AllLanguages::listLangShort.size(); ++i)
    if (AllLanguages::listLangShort[i] == shortCode) return i;
  return -1;
}

bool Supported(int index) {
  return index >= 0 && index < static_cast<int>(AllLanguages::listSupport.size()) && AllLanguages::listSupport[index];
}

std::string NameWithoutSpaces(const std::string& key, const char* prefix) {
  std::string name;
  for (char c : Read(key))
    if (c != ' ') name += c;
  return name.empty() ? prefix + std::to_string(engine::Random::range(0, 1000)) : name;
}

}  // namespace

void SaveDataLoader::NotifyBridge() { BridgeHooks::adLoad(); }

// A device identifier too short to give five characters keeps the built-in key.
void SaveDataLoader::TieKeyToDevice() {
  const std::string& id = engine::platform::Platform::current().device().deviceUniqueIdentifier();
  if (id.size() < 5) {
    engine::log("save: the device identifier is too short; keeping the built-in save key");
    return;
  }
  SaveLoadData::khoaBiMat = id.substr(0, 5);
}

void SaveDataLoader::LoadWalletAndCollection() {
  Modules::totalScore = static_cast<float>(ReadNumber("SaveScore", 100, 0, INT64_C(9200000000000000000)));
  Modules::totalCoin = ReadInt("SaveCoin", 0);
  Modules::totalKey = ReadInt("SaveKey", freshKeys);
  Modules::totalSkis = ReadInt("SaveSkis", 5);
  Modules::totalHeadStart = ReadInt("SaveHeadStart", 3);
  Modules::totalScoreBooster = ReadInt("SaveScoreBooster", 0);
  Modules::codeHeroUse = ReadCode("SaveBodyHero", heroCodes);
  Modules::codeSkisUse = ReadCode("SaveSkisHero", boardCodes);
  const int top = Modules::maxLevelItem;
  Modules::levelUpgradeRocket = ReadInt("SaveLevelRocket", 0, 0, top);
  Modules::levelUpgradePower = ReadInt("SaveLevelPower", 0, 0, top);
  Modules::levelUpgradeMagnet = ReadInt("SaveLevelMagnet", 0, 0, top);
  Modules::levelUpgradeXPoint = ReadInt("SaveLevelXPoint", 0, 0, top);
  Modules::levelUpgradeCable = ReadInt("SaveLevelCable", 0, 0, top);
  Modules::levelUpgradeSkis = ReadInt("SaveLevelSkis", 0, 0, top);
  Modules::listHeroUnlock = SaveFormat::Split(Read("SaveHeroUnlock", "001"));
  Modules::listSkisUnlock = SaveFormat::Split(Read("SaveSkisUnlock", "001"));
}

// The device language decides only until it once maps to a supported
// language; from then on the stored choice rules. On that first mapping only
// the two language keys are written: the whole settings group would store
// the settings members before they are read below, that is their built-in
// values, over the player's own.
void SaveDataLoader::ChooseLanguage() {
  PickLanguage();
  // Every text from now on is shaped (and, for Arabic, laid out right to left) for it.
  engine::Ui::setLanguage(engine::languageFromIndex(Modules::indexLanguage));
}

void SaveDataLoader::PickLanguage() {
  Modules::autoCheckLang = ReadInt("SaveCheckLanguage", 1, 0, 1);
  if (Modules::autoCheckLang == 1) {
    auto language = engine::platform::Platform::current().device().systemLanguage();
    int index = LanguageIndex(countryCodeOf(language));
    if (Supported(index)) {
      Modules::indexLanguage = index;
      Modules::autoCheckLang = 0;
      ModulesSave::SaveCheckLanguage();
      SaveLoadData::SaveData("SaveSetLanguage", AllLanguages::listLangShort[index], true);
      return;
    }
  }
  int index = LanguageIndex(Read("SaveSetLanguage", "EN"));
  if (index < 0) index = 0;
  if (Supported(index)) Modules::indexLanguage = index;
  if (Modules::indexLanguage < 0) Modules::indexLanguage = 0;
}

void SaveDataLoader::NamePlayerIfUnnamed() {
  if (Modules::fbName == "Null") Modules::fbName = AllLanguages::topNoName[Modules::indexLanguage];
}

// "SaveSkyEffect" is written with the group but never read back.
void SaveDataLoader::LoadSettings() {
  Modules::volumeBackground = ReadInt("SaveSetVolumeBG", 1, 0, 1);
  Modules::volumeAction = ReadInt("SaveSetVolumeAT", 1, 0, 1);
  Modules::reducedEffect = ReadInt("SaveReducedEffect", 0, 0, 2);
  Modules::valueSensitivity = ReadInt("SaveSensitivity", 60, 0, 100);
  Modules::countryEnemy = ReadInt("SaveCountryEnemy", 1, 0, 1);
  Modules::curvedWorld = ReadInt("SaveCurvedWorld", 1, 0, 1);
  Modules::clickRate = ReadInt("SaveRateGame", 0);
}

// The resume point of another data version is cleared before the new version
// is stored: a launch cut short in between simply clears it again.
void SaveDataLoader::MigrateVersion() {
  auto& store = engine::platform::Platform::current().store();
  if (store.getInt("SaveVersionCode").value_or(0) == Modules::versionCode) return;
  for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"})
    SaveLoadData::DeleteVar(key);
  store.setInt("SaveVersionCode", Modules::versionCode);
  store.flush();
}

void SaveDataLoader::LoadResumePoint() {
  Modules::indexTypeTerrain = ReadInt("SaveIndexTypeTerrain", 0);
  Modules::indexRunTerrain = ReadInt("SaveIndexRunTerrain", 0);
  Modules::pointRunTerrain = ReadThousandths("SavePointRunTerrain");
  Modules::pointHeroTerrain = ReadThousandths("SavePointHeroTerrain");
  Modules::listCodeTerrain = Read("SaveCodeRunTerrain");
}

void SaveDataLoader::LoadGameGuide() { Modules::gameGuide = Read("SaveGameGuide", "YES"); }

// Decided once per launch: a game left running over midnight rolls over at
// its next start.
void SaveDataLoader::RollOverDay() {
  std::vector<int> old = ReadTriple("SaveOldDay", "1;1;2000");
  auto today = engine::platform::Platform::current().device().now();
  bool sameDay = old[0] == today.day && old[1] == today.month && old[2] == today.year;
  Modules::newMissions = !sameDay;
  Modules::newChallenge = !sameDay;
  if (sameDay) return;
  SaveLoadData::SaveData(
      "SaveOldDay", std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year),
      true);
}

void SaveDataLoader::LoadMissionData() {
  Modules::dataMissionsUse = Read("SaveDataMissions");
  Modules::dataChallengeUse = Read("SaveDataChallenge");
  Modules::dataMissionsOld = Read("SaveDataMissionsOld");
  Modules::dataChallengeOld = Read("SaveDataChallengeOld");
}

void SaveDataLoader::LoadOnlineNames() {
  Modules::namePlayOnline = NameWithoutSpaces("NetworkNamePlay", "Play");
  Modules::nameRoomOnline = NameWithoutSpaces("NetworkNameRoom", "Room");
}

void SaveDataLoader::LoadBonusWin() {
  std::vector<int> values = ReadTriple("SaveBonusWinFirst", "0;0;0");
  Modules::bonusFirst = values[0];
  Modules::bonusWin = values[1];
  Modules::totalWin = values[2];
}
