#pragma once
// The steps of the load of every persisted value into the game-state record,
// in the order ModulesSave::LoadDataSave runs them. An absent or unverified
// value reads as its default.
#include <string>
#include <vector>

#include "engine/core/Hook.h"
#include "engine/platform/SystemLanguage.h"

class SaveDataLoader {
 public:
  SaveDataLoader() = delete;

  static void NotifyBridge();
  static void TieKeyToDevice();
  static void LoadWalletAndCollection();
  static void ChooseLanguage();
  static void PickLanguage();
  static void NamePlayerIfUnnamed();
  static void LoadSettings();
  static void MigrateVersion();
  static void LoadResumePoint();
  static void LoadGameGuide();
  static void RollOverDay();
  static void LoadMissionData();
  static void LoadOnlineNames();
  static void LoadBonusWin();

  // Fresh-install stock of keys: a new player starts with 10, as the
  // record's own default and the save-me dialog expect.
  static constexpr int freshKeys = 10;
  // The heroes and boards the game builds a template for; the first is the
  // one a fresh install uses.
  static inline const std::vector<std::string> heroCodes{"001"};
  static inline const std::vector<std::string> boardCodes{"001"};

  // The country code of a device language ("FR"): the online part's table,
  // which sits above the save store. Empty, no language is chosen from the
  // device and the stored choice rules.
  static inline engine::Hook<std::string(engine::platform::SystemLanguage)> countryCodeOf{
      "GetCountryPlayer.ToCountryCode"};
};
