#pragma once
// The cipher's character table and initial key as settings
// ("saveCipherTable", "saveCipherKey"), defaulting to the built-in ones.
// Changing the table after values were saved makes those values read as
// defaults, so it is meant for a deployment's first start.
#include <string>

void defineSaveSettings();

class SaveSettings {
 public:
  // Puts the settings into SaveLoadData. On a malformed value it keeps the
  // built-in table and key and returns the reason (empty when all is well);
  // the app treats that as an error at start.
  static std::string Apply();
};
