// tramble_pageshot: a developer's tool, not part of the game. It starts the
// game as `tramble --screenshot` does and, once the main scene stands,
// opens one progression page, so the page can be looked at:
//   tramble_pageshot PAGE --screenshot out.png [--frames N] [other options]
// PAGE: shop, upgrades, box, boxopen, highscore, heroes, boards, results, stella, runubis.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/WindowRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "game/content/GameSettings.h"
#include "game/content/scenes/GameScenes.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/progression/SaveSettings.h"
#include "game/state/Modules.h"

namespace {
std::string page;
int frame = 0;

void open(const ObjectRef& container, const char* then = nullptr) {
  Modules::containMainGame->setActive(false);
  container->setActive(true);
  engine::GameObject* cam = Modules::GetChildGameObject(container.get(), "MainCamera");
  cam->sendMessage("CallStart");
  if (then) cam->sendMessage(then);
}

// As a press does, so the layout's own listeners run too.
void press(const ObjectRef& container, const char* name) {
  if (engine::GameObject* o = Modules::GetChildGameObject(container.get(), name))
    if (auto* button = o->getComponent<engine::Button>()) button->onClick.invoke();
}

// Some coins and a box or two, as after a few runs.
void stock() {
  Modules::totalCoin = 23450;
  Modules::totalKey = 7;
  Modules::totalScore = 18240;
  Modules::levelUpgradeMagnet = 3;
  Modules::levelUpgradeRocket = 1;
  Modules::levelUpgradeSkis = 10;
  Modules::totalSkis = 4;
  Modules::totalHeadStart = 2;
}

// Counted from the first frame the main scene stands.
void step() {
  if (!Modules::containMainGame || ++frame != 60) return;
  stock();
  if (page == "shop") open(Modules::containShopItem);
  if (page == "upgrades") {
    open(Modules::containShopItem);
    press(Modules::containShopItem, "ButtonUpgrades");
  }
  if (page == "box" || page == "boxopen") {
    Modules::totalMysteryBox = 2;
    open(Modules::containOpenBox);
    if (page == "boxopen")
      Modules::GetChildGameObject(Modules::containOpenBox.get(), "MainCamera")->sendMessage("TapScene");
  }
  if (page == "highscore") open(Modules::containHighScore);
  if (page == "stella") {  // the menu after choosing Stella and board "005"
    Modules::codeHeroUse = "002";
    Modules::codeSkisUse = "005";
    Modules::statusGame = StatusGame::over;
    if (engine::GameObject* cam = Modules::GetChildGameObject(Modules::containMainGame.get(), "MainCamera"))
      cam->sendMessage("ResetGame");
  }
  if (page == "results") {
    Modules::scorePlayer = 12875;
    Modules::coinPlayer = 342;
    Modules::showScorePlay = true;
    open(Modules::containAchievement);
  }
  if (page == "heroes") open(Modules::containHeroConstruct);
  if (page == "runubis") {  // a locked hero on display
    open(Modules::containHeroConstruct);
    Modules::GetChildGameObject(Modules::containHeroConstruct.get(), "MainCamera")
        ->sendMessage("ButtonHeroClick", "005");
  }
  if (page == "boards") {
    open(Modules::containHeroConstruct);
    press(Modules::containHeroConstruct, "ButtonBoards");
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tramble_pageshot PAGE --screenshot FILE [options]\n");
    return 2;
  }
  page = argv[1];
  AppOptions opt = ParseAppOptions(std::vector<std::string>(argv + 2, argv + argc));
  if (!opt.error.empty() || opt.screenshot.empty()) {
    std::fprintf(stderr, "tramble_pageshot: %s\n",
                 opt.error.empty() ? "--screenshot FILE is needed" : opt.error.c_str());
    return 2;
  }
  engine::platform::defineSettings();
  defineSaveSettings();
  DefineGameSettings();
  if (std::string err = engine::Settings::load({engine::Settings::defaultFilePath(), {}, opt.sets}, nullptr);
      !err.empty()) {
    std::fprintf(stderr, "tramble_pageshot: %s\n", err.c_str());
    return 2;
  }
  ApplyGameSettings();
  if (std::string err = SaveSettings::Apply(); !err.empty()) {
    std::fprintf(stderr, "tramble_pageshot: %s\n", err.c_str());
    return 2;
  }
  engine::platform::Platform::install(engine::platform::Platform::fromSettings());
  engine::Random::seed(opt.seedGiven ? opt.seed : 20261223);
  engine::Audio::open(engine::AudioBackend::Silent);
  RegisterGameScenes();
  engine::SceneManager::loadScene(scenes::Loading);
  engine::Loop::addSystem(engine::Stage::Animation, "PageShot", &step);
  if (opt.frames <= 0) opt.frames = 400;
  std::unique_ptr<engine::Window> window = OpenGameWindow(true);
  if (!window) {
    std::fprintf(stderr, "tramble_pageshot: no window for the screenshot (no display and no offscreen driver)\n");
    return 3;
  }
  const int code = RunScreenshot(*window, opt);
  CloseGameWindow(window);
  engine::Loop::removeSystem("PageShot");
  engine::World::reset();
  engine::platform::Platform::install(nullptr);
  return code;
}
