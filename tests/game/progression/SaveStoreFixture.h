#pragma once
// Launches of the game on one data folder, the way separate runs of the
// program would see it: the record back at its defaults, a fresh platform on
// the same folder, and the loader object created.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Platform.h"
#include "game/online/GetCountryPlayer.h"
#include "game/progression/LoadDataGame.h"
#include "game/progression/SaveDataLoader.h"
#include "game/progression/SaveLoadData.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ModulesTesting.h"

namespace testing_save {

using engine::platform::LocalDateTime;
using engine::platform::Platform;
using engine::platform::SystemLanguage;

class SaveStoreFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SaveDataLoader::countryCodeOf.fill(&GetCountryPlayer::ToCountryCode);
    Platform::install(std::make_unique<Platform>(folder.path()));
  }

  void TearDown() override { EngineTest::TearDown(); }

  static void Reset() {
    ModulesTesting::RestoreDefaults();
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::builtInKey);
    SaveLoadData::banKyTu = SaveLoadData::TableFrom(SaveLoadData::builtInTable);
  }

  void Launch(SystemLanguage language = SystemLanguage::English) {
    engine::World::reset();
    Reset();
    auto platform = std::make_unique<Platform>(folder.path());
    platform->device().setClock(clock);
    platform->device().setSystemLanguage(language);
    Platform::install(std::move(platform));
    engine::GameObject::create("LoadData")->addComponent<LoadDataGame>();
  }

  static engine::platform::PreferenceStore& Store() { return Platform::current().store(); }

  engine::testing::TempFolder folder;
  std::shared_ptr<engine::platform::FixedClock> clock =
      std::make_shared<engine::platform::FixedClock>(LocalDateTime{2024, 3, 5, 10, 30, 15});
};

}  // namespace testing_save
