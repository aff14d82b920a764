#pragma once
// The persistence routines of the game-state record: one save routine per
// stored member (each writes the member's current value, enciphered, under
// its key), the load of every value at start, and the date stamps used by
// timers. Callers change a `Modules` member and call its routine:
//   Modules::totalCoin += 250;
//   ModulesSave::SaveCoin();
#include <string>

#include "engine/platform/LocalDateTime.h"

class ModulesSave {
 public:
  ModulesSave() = delete;

  static void LoadDataSave();

  static void SaveScore();
  static void SaveCoin();
  static void SaveKey();
  static void SaveSkis();
  static void SaveHeadStart();
  static void SaveScoreBooster();
  static void SaveBodyHero();
  static void SaveSkisHero();
  static void SaveLevelRocket();
  static void SaveLevelPower();
  static void SaveLevelMagnet();
  static void SaveLevelXPoint();
  static void SaveLevelCable();
  static void SaveLevelSkis();
  static void SaveListHeroUnlock();
  static void SaveListSkisUnlock();
  static void SaveSettingValue();
  static void SaveCheckLanguage();
  static void SaveRateGame();
  static void SaveGameGuide();
  static void SaveDataMissions();
  static void SaveDataMissionsOld();
  static void SaveDataChallenge();
  static void SaveDataChallengeOld();
  static void SaveIndexTypeTerrain();
  static void SaveIndexRunTerrain();
  static void SavePointRunTerrain();
  static void SavePointHeroTerrain();
  static void SaveCodeRunTerrain();
  static void SaveNetworkNamePlay();
  static void SaveNetworkNameRoom();
  static void SaveBonusWinFirst();

  // The current local time under prefix + "Year", "Month", "Day", "Hour",
  // "Minute", "Second" (plain integers, written together).
  static void SaveNewDateTime(const std::string& firstSave);
  // Each part falls back to the present one; a stamp that is not a real
  // date and time reads as the present moment.
  static engine::platform::LocalDateTime LoadOldDateTime(const std::string& firstSave);
};
