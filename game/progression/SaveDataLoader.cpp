#include "game/progression/SaveDataLoader.h"

#include "engine/text/Language.h"
#include "engine/ui/Ui.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/SaveFormat.h"
#include "game/progression/SaveLoadData.h"
#include "game/progression/BridgeHooks.h"
#include "game/state/Modules.h"

namespace {

std::string Read(const std::string& key, const std::string& fallback = "") {
  std::string value = SaveLoadData::LoadData(key, true);
  return value.empty() ? fallback : value;
}

int ReadInt(const std::string& key, const std::string& fallback) { return Modules::IntParseFast(Read(key, fallback)); }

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
  Modules::totalScore = static_cast<float>(ReadInt("SaveScore", "100"));
  Modules::totalCoin = ReadInt("SaveCoin", "0");
  Modules::totalKey = ReadInt("SaveKey", freshKeys);
  Modules::totalSkis = ReadInt("SaveSkis", "5");
  Modules::totalHeadStart = ReadInt("SaveHeadStart", "3");
  Modules::totalScoreBooster = ReadInt("SaveScoreBooster", "0");
  Modules::codeHeroUse = Read("SaveBodyHero", "001");
  Modules::codeSkisUse = Read("SaveSkisHero", "001");
  Modules::levelUpgradeRocket = ReadInt("SaveLevelRocket", "0");
  Modules::levelUpgradePower = ReadInt("SaveLevelPower", "0");
  Modules::levelUpgradeMagnet = ReadInt("SaveLevelMagnet", "0");
  Modules::levelUpgradeXPoint = ReadInt("SaveLevelXPoint", "0");
  Modules::levelUpgradeCable = ReadInt("SaveLevelCable", "0");
  Modules::levelUpgradeSkis = ReadInt("SaveLevelSkis", "0");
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
  Modules::autoCheckLang = ReadInt("SaveCheckLanguage", "1");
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
  Modules::volumeBackground = ReadInt("SaveSetVolumeBG", "1");
  Modules::volumeAction = ReadInt("SaveSetVolumeAT", "1");
  Modules::reducedEffect = ReadInt("SaveReducedEffect", "0");
  Modules::valueSensitivity = ReadInt("SaveSensitivity", "60");
  Modules::countryEnemy = ReadInt("SaveCountryEnemy", "1");
  Modules::curvedWorld = ReadInt("SaveCurvedWorld", "1");
  Modules::clickRate = ReadInt("SaveRateGame", "0");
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
  Modules::indexTypeTerrain = ReadInt("SaveIndexTypeTerrain", "0");
  Modules::indexRunTerrain = ReadInt("SaveIndexRunTerrain", "0");
  Modules::pointRunTerrain = SaveFormat::ParseThousandths(Read("SavePointRunTerrain", "0"));
  Modules::pointHeroTerrain = SaveFormat::ParseThousandths(Read("SavePointHeroTerrain", "0"));
  Modules::listCodeTerrain = Read("SaveCodeRunTerrain");
}

void SaveDataLoader::LoadGameGuide() { Modules::gameGuide = Read("SaveGameGuide", "YES"); }

// Decided once per launch: a game left running over midnight rolls over at
// its next start.
void SaveDataLoader::RollOverDay() {
  std::vector<int> old = SaveFormat::ParseTriple(Read("SaveOldDay", "1;1;2000"));
  auto today = engine::platform::Platform::current().device().now();
  bool sameDay = old[0] == today.day && old[1] == today.month && old[2] == today.year;
  Modules::newMissions = !sameDay;
  Modules::newChallenge = !sameDay;
  if (sameDay) return;
  SaveLoadData::SaveData("SaveOldDay",
                         std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year),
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
  std::vector<int> values = SaveFormat::ParseTriple(Read("SaveBonusWinFirst", "0;0;0"));
  Modules::bonusFirst = values[0];
  Modules::bonusWin = values[1];
  Modules::totalWin = values[2];
}
