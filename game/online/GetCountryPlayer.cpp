#include "game/online/GetCountryPlayer.h"

#include "engine/platform/Platform.h"
#include "game/progression/SaveLoadData.h"

// "Null" counts as absent, so a device whose language had no entry tries
// again at every start and picks up a later change of language.
void GetCountryPlayer::created() {
  std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
  if (!stored.empty() && stored != "Null") return;
  std::string code = ToCountryCode(engine::platform::Platform::current().device().systemLanguage());
  SaveLoadData::SaveData(nameVarCodeCountry, code, true);
}
