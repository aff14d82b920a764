/*
 * Writes the values of the Modules record to the save and runs the load steps in order. Callers
 * change Modules first and then call the matching save method, which stores whatever the record
 * holds at that moment. Counts and texts go through SaveLoadData, while date stamps go straight to
 * the platform store as six whole numbers that share a key prefix. The key texts are the names of
 * stored values: renaming one leaves what was saved under the old name unread.
 */
#include "game/progression/ModulesSave.h"

#include "engine/platform/Platform.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/SaveDataLoader.h"
#include "game/progression/SaveFormat.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {

// Every save method below except the date stamp ends here. The overload for whole numbers turns
// its value into text first.
void Save(const char* key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }

// Whole counts go out exactly as they are held.
void Save(const char* key, int value) { Save(key, std::to_string(value)); }

// Suffixes of a stamp's six keys. The order must match the pointer lists in LoadOldDateTime, which
// pair with it by index.
const char* const kStampParts[] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};

}  // namespace

// The load in its fixed order; each step lives in SaveDataLoader.
void ModulesSave::LoadDataSave() {
  // On a first launch LoadDataGame has already written the "GetKey" stamp before this runs, so the
  // steps here must not count on an untouched store.
  SaveDataLoader::NotifyBridge();
  SaveDataLoader::TieKeyToDevice();
  SaveDataLoader::LoadWalletAndCollection();
  SaveDataLoader::ChooseLanguage();
  SaveDataLoader::NamePlayerIfUnnamed();
  SaveDataLoader::LoadSettings();
  SaveDataLoader::MigrateVersion();
  SaveDataLoader::LoadResumePoint();
  SaveDataLoader::LoadGameGuide();
  SaveDataLoader::RollOverDay();
  SaveDataLoader::LoadMissionData();
  SaveDataLoader::LoadOnlineNames();
  SaveDataLoader::LoadBonusWin();
}

// The score is made into text first, since a fractional value given straight to Save would convert
// to int and lose its fraction.
void ModulesSave::SaveScore() { Save("SaveScore", SaveFormat::WholeNumber(Modules::totalScore)); }
void ModulesSave::SaveCoin() { Save("SaveCoin", Modules::totalCoin); }
void ModulesSave::SaveKey() { Save("SaveKey", Modules::totalKey); }
// BuyItemController keeps the addresses of this method and the next two in its Stock entries, so
// they must stay static, without parameters or result.
void ModulesSave::SaveSkis() { Save("SaveSkis", Modules::totalSkis); }
void ModulesSave::SaveHeadStart() { Save("SaveHeadStart", Modules::totalHeadStart); }
void ModulesSave::SaveScoreBooster() { Save("SaveScoreBooster", Modules::totalScoreBooster); }
void ModulesSave::SaveBodyHero() { Save("SaveBodyHero", Modules::codeHeroUse); }
void ModulesSave::SaveSkisHero() { Save("SaveSkisHero", Modules::codeSkisUse); }
void ModulesSave::SaveLevelRocket() { Save("SaveLevelRocket", Modules::levelUpgradeRocket); }
void ModulesSave::SaveLevelPower() { Save("SaveLevelPower", Modules::levelUpgradePower); }
void ModulesSave::SaveLevelMagnet() { Save("SaveLevelMagnet", Modules::levelUpgradeMagnet); }
void ModulesSave::SaveLevelXPoint() { Save("SaveLevelXPoint", Modules::levelUpgradeXPoint); }
void ModulesSave::SaveLevelCable() { Save("SaveLevelCable", Modules::levelUpgradeCable); }
void ModulesSave::SaveLevelSkis() { Save("SaveLevelSkis", Modules::levelUpgradeSkis); }
// The whole list is stored as one joined text, so a new unlock has to be in the list before this
// is called.
void ModulesSave::SaveListHeroUnlock() { Save("SaveHeroUnlock", SaveFormat::Join(Modules::listHeroUnlock)); }
void ModulesSave::SaveListSkisUnlock() { Save("SaveSkisUnlock", SaveFormat::Join(Modules::listSkisUnlock)); }

void ModulesSave::SaveSettingValue() {
  // The language is stored by its short code, not its index, so a saved choice survives a change
  // in the order of the list. `indexLanguage` must lie inside that list.
  Save("SaveSetLanguage", AllLanguages::listLangShort[Modules::indexLanguage]);
  Save("SaveSetVolumeBG", Modules::volumeBackground);
  Save("SaveSetVolumeAT", Modules::volumeAction);
  Save("SaveReducedEffect", Modules::reducedEffect);
  Save("SaveSkyEffect", Modules::skyEffect);
  Save("SaveSensitivity", Modules::valueSensitivity);
  Save("SaveCountryEnemy", Modules::countryEnemy);
  Save("SaveCurvedWorld", Modules::curvedWorld);
}

void ModulesSave::SaveCheckLanguage() { Save("SaveCheckLanguage", Modules::autoCheckLang); }
void ModulesSave::SaveRateGame() { Save("SaveRateGame", Modules::clickRate); }
void ModulesSave::SaveGameGuide() { Save("SaveGameGuide", Modules::gameGuide); }
void ModulesSave::SaveDataMissions() { Save("SaveDataMissions", Modules::dataMissionsUse); }
void ModulesSave::SaveDataMissionsOld() { Save("SaveDataMissionsOld", Modules::dataMissionsOld); }
void ModulesSave::SaveDataChallenge() { Save("SaveDataChallenge", Modules::dataChallengeUse); }
void ModulesSave::SaveDataChallengeOld() { Save("SaveDataChallengeOld", Modules::dataChallengeOld); }
void ModulesSave::SaveIndexTypeTerrain() { Save("SaveIndexTypeTerrain", Modules::indexTypeTerrain); }
void ModulesSave::SaveIndexRunTerrain() { Save("SaveIndexRunTerrain", Modules::indexRunTerrain); }
void ModulesSave::SavePointRunTerrain() {
  Save("SavePointRunTerrain", SaveFormat::Thousandths(Modules::pointRunTerrain));
}
void ModulesSave::SavePointHeroTerrain() {
  Save("SavePointHeroTerrain", SaveFormat::Thousandths(Modules::pointHeroTerrain));
}
void ModulesSave::SaveCodeRunTerrain() { Save("SaveCodeRunTerrain", Modules::listCodeTerrain); }
void ModulesSave::SaveNetworkNamePlay() { Save("NetworkNamePlay", Modules::namePlayOnline); }
void ModulesSave::SaveNetworkNameRoom() { Save("NetworkNameRoom", Modules::nameRoomOnline); }

// Three numbers share one key, separated by ";": first 1, win 2 and total 5 are stored as "1;2;5".
// Their order is part of the stored format.
void ModulesSave::SaveBonusWinFirst() {
  Save("SaveBonusWinFirst", std::to_string(Modules::bonusFirst) + ";" + std::to_string(Modules::bonusWin) + ";" +
                                std::to_string(Modules::totalWin));
}

// One transaction, so a stamp is never half old and half new.
void ModulesSave::SaveNewDateTime(const std::string& firstSave) {
  auto& platform = engine::platform::Platform::current();
  // The clock is read once, so all six parts belong to the same moment even when a minute or a
  // year turns.
  engine::platform::LocalDateTime now = platform.device().now();
  // The prefix "GetKey" gives "GetKeyYear", "GetKeyMonth" and so on, the same names
  // LoadOldDateTime builds.
  const std::string k[] = {firstSave + kStampParts[0], firstSave + kStampParts[1], firstSave + kStampParts[2],
                           firstSave + kStampParts[3], firstSave + kStampParts[4], firstSave + kStampParts[5]};
  platform.store().setInts(
      {{k[0], now.year}, {k[1], now.month}, {k[2], now.day}, {k[3], now.hour}, {k[4], now.minute}, {k[5], now.second}});
  platform.store().flush();
}

// Reads a stamp back part by part. With nothing stored the result is the present moment, so a
// caller measuring elapsed time gets about zero.
engine::platform::LocalDateTime ModulesSave::LoadOldDateTime(const std::string& firstSave) {
  auto& platform = engine::platform::Platform::current();
  engine::platform::LocalDateTime now = platform.device().now();
  int* parts[] = {&now.year, &now.month, &now.day, &now.hour, &now.minute, &now.second};
  engine::platform::LocalDateTime stamp = now;
  int* stampParts[] = {&stamp.year, &stamp.month, &stamp.day, &stamp.hour, &stamp.minute, &stamp.second};
  for (int i = 0; i < 6; ++i) {
    // A part that is missing or does not fit an int takes its value from the present moment.
    auto stored = platform.store().getInt(firstSave + kStampParts[i]);
    *stampParts[i] = stored && *stored >= INT32_MIN && *stored <= INT32_MAX ? static_cast<int>(*stored) : *parts[i];
  }
  // Parts can each be in range and still make no date, such as day 31 in month 2; the whole stamp
  // is then replaced by the present moment.
  return stamp.isValid() ? stamp : now;
}
