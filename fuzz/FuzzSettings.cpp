// Settings from the three places a player or a deployment writes them: the
// settings file, then after "--- environment" lines NAME=value, then after
// "--- set" lines name=value as given with --set. Every value that loads is
// then applied as the game applies it at start.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/UrlPolicy.h"
#include "fuzz/FuzzInput.h"
#include "game/content/GameSettings.h"
#include "game/progression/SaveSettings.h"
#include "game/state/Modules.h"

namespace {

std::string& FilePath() {
  static std::string path =
      (std::filesystem::temp_directory_path() / ("tramble-fuzz-settings-" + std::to_string(getpid()) + ".ini")).string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  engine::platform::defineSettings();
  defineSaveSettings();
  DefineGameSettings();
  FilePath();  // made before the exit handler, so it outlives it
  std::atexit([] { std::filesystem::remove(FilePath()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Settings::restoreDefaults();
  engine::Settings::Overrides overrides;
  overrides.filePath = FilePath();
  std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << "";
  for (const auto& part : fuzz::SplitParts(data, size)) {
    if (part.name.empty()) {
      std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << part.text;
    } else {
      auto& list = part.name == "environment" ? overrides.environment : overrides.commandLine;
      for (auto& line : fuzz::Lines(part.text)) list.push_back(part.name == "environment" ? "TRAMBLE_" + line : line);
    }
  }
  std::vector<std::string> warnings;
  std::string refused = engine::Settings::load(overrides, &warnings);
  if (refused.empty()) refused = CheckGameSettingsAgainstContent();
  if (!refused.empty()) return 0;  // refused at start, with its message
  ApplyGameSettings();
  SaveSettings::Apply();
  engine::platform::PlatformSettings::webLimits();
  engine::platform::PlatformSettings::dataDir();
  engine::platform::PlatformSettings::urlOpener();
  for (const std::string* link : {&Modules::linkPost, &Modules::linkGetCountry, &Modules::linkGetDataMultiplayer,
                                  &Modules::linkGetMissions, &Modules::linkGetChallenge, &Modules::linkIconGame})
  {
    engine::platform::UrlPolicy::refusal(*link);
    engine::platform::UrlOpener::isOpenable(*link);
  }
  return 0;
}
