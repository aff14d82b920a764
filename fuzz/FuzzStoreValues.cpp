// The save store as a launch finds it: lines "KEY=TEXT" put TEXT under KEY
// the way the game saves it (plain and enciphered, so it passes the check
// and reaches the parsing), "KEY~TEXT" only the plain copy (a hand edit),
// "KEY#NUMBER" a plain integer. Then the launch load runs over it: whatever
// the store holds, the record must come out inside its ranges.
#include <charconv>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Platform.h"
#include "fuzz/FuzzInput.h"
#include "game/progression/LoadDataGame.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"
#include "tests/support/ResetProcess.h"

using engine::platform::Platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 16384) return -1;
  tramble::testing::ResetProcess();  // each input is a fresh launch
  auto platform = std::make_unique<Platform>(std::filesystem::path());  // the store in memory
  platform->device().setClock(
      std::make_shared<engine::platform::FixedClock>(engine::platform::LocalDateTime{2024, 3, 5, 10, 30, 15}));
  Platform::install(std::move(platform));
  auto& store = Platform::current().store();
  for (const std::string& line : fuzz::Lines(std::string(reinterpret_cast<const char*>(data), size))) {
    const std::size_t at = line.find_first_of("=~#");
    if (at == std::string::npos || at == 0) continue;
    const std::string key = line.substr(0, at), value = line.substr(at + 1);
    if (line[at] == '=') {
      SaveLoadData::SaveData(key, value, true);
    } else if (line[at] == '~') {
      store.setString(key, value);
    } else {
      std::int64_t number = 0;
      std::from_chars(value.data(), value.data() + value.size(), number);
      store.setInt(key, number);
    }
  }
  engine::GameObject::create("LoadData")->addComponent<LoadDataGame>();
  if (Modules::totalCoin < 0 || Modules::totalKey < 0 || Modules::indexLanguage < 0 || Modules::indexLanguage > 10)
    std::abort();
  tramble::testing::ResetProcess();
  return 0;
}
