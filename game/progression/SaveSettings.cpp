/*
 * Registers the cipher's table and starting key as settings, then checks the configured values and
 * hands them to SaveLoadData. Apply has to run before saved values are read and before the key is
 * tied to the device, since it overwrites khoaBiMat.
 */
#include "game/progression/SaveSettings.h"

#include "engine/core/Settings.h"
#include "game/progression/SaveLoadData.h"

void defineSaveSettings() {
  engine::Settings::defineString("saveCipherTable", std::string(SaveLoadData::builtInTable),
                                 "Order of the 67 characters (digits, Latin letters, ; , . - /) of the save cipher");
  engine::Settings::defineString("saveCipherKey", std::string(SaveLoadData::builtInKey),
                                 "Save cipher key used until the device key is known: 6 small letters or digits");
}

std::string SaveSettings::Apply() {
  std::string table(SaveLoadData::builtInTable);
  std::string key(SaveLoadData::builtInKey);
  // A setting that is not defined is not read, which leaves the built-in value in place.
  if (engine::Settings::isDefined("saveCipherTable")) table = engine::Settings::getString("saveCipherTable");
  if (engine::Settings::isDefined("saveCipherKey")) key = engine::Settings::getString("saveCipherKey");
  std::string problem;
  // Each setting falls back by itself: a bad table does not discard a good key, and two reasons
  // are joined into one message.
  if (!SaveLoadData::IsValidTable(table)) {
    problem = "setting 'saveCipherTable' must hold the 67 characters 0-9 A-Z a-z ; , . - / each exactly once";
    table = SaveLoadData::builtInTable;
  }
  if (!SaveLoadData::IsValidInitialKey(key)) {
    if (!problem.empty()) problem += "; ";
    problem += "setting 'saveCipherKey' must be 6 small Latin letters or digits";
    key = SaveLoadData::builtInKey;
  }
  SaveLoadData::banKyTu = SaveLoadData::TableFrom(table);
  SaveLoadData::khoaBiMat = key;
  return problem;
}
