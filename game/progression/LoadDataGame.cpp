#include "game/progression/LoadDataGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/SaveSettings.h"

void LoadDataGame::created() {
  // The app has already refused a malformed cipher setting; this only makes
  // sure the configured table is the one in use.
  if (std::string problem = SaveSettings::Apply(); !problem.empty()) engine::log("save: ", problem);
  engine::platform::Platform::current().device().setScreenSleep(engine::platform::Device::ScreenSleep::systemSetting);
  engine::Time::setTimeScale(1);
  CountLaunch();
  ModulesSave::LoadDataSave();
  Modules::listResources = listResources;
}

// The first launch starts the free-key timer. A count edited out of range
// (negative, or past the cap) reads as the nearest sane value.
void LoadDataGame::CountLaunch() {
  auto& store = engine::platform::Platform::current().store();
  std::int64_t stored = store.getInt("SaveTotalUseGame").value_or(0);
  Modules::totalUseGame = static_cast<int>(std::clamp<std::int64_t>(stored, 0, maxTotalUseGame));
  if (Modules::totalUseGame == 0) ModulesSave::SaveNewDateTime("GetKey");
  Modules::totalUseGame = std::min(Modules::totalUseGame + 1, maxTotalUseGame);
  store.setInt("SaveTotalUseGame", Modules::totalUseGame);
  store.flush();
}
