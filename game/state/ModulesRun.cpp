#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MissedMessages.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/LifecycleHooks.h"
#include "game/state/Modules.h"
#include "game/state/RevivePrice.h"

namespace {

void hide(const ObjectRef& o) {
  if (o) o->setActive(false);
}

void destroyChildren(const ObjectRef& parent) {
  if (!parent) return;
  const std::vector<engine::Transform*> children = parent->transform().children();
  for (engine::Transform* child : children) engine::Destroy(&child->gameObject());
}

void showPicture(engine::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* image = obj->getComponent<engine::Image>()) image->setEnabled(on);
}

namespace hooks = LifecycleHooks;

// A page is ready when some component on its "MainCamera" answers CallStart.
bool pageReady(const ObjectRef& container) {
  engine::GameObject* cam = Modules::GetChildGameObject(container.get(), "MainCamera");
  if (!cam) return false;
  for (const auto& c : cam->components())
    if (const engine::MethodTable* table = c->methods(); table && table->find("CallStart")) return true;
  return false;
}

// Every page's controller sits on an object named "MainCamera", so a page
// without one is reported by its container's name.
void openPage(const ObjectRef& container) {
  if (!container) return;
  container->setActive(true);
  hide(Modules::containMainGame);
  if (pageReady(container))
    Modules::GetChildGameObject(container.get(), "MainCamera")->sendMessage("CallStart");
  else
    engine::MissedMessages::report(container->name(), "CallStart");
}

void resetCounters() {
  Modules::statusGame = StatusGame::menu;
  Modules::startBonusRoad = false;
  Modules::speedGame = 0.78f;
  Modules::speedAddMoreUse = 1;
  Modules::coinPlayer = 0;
  Modules::scorePlayer = 0;
  Modules::xPointPlayer = 1;
  Modules::numberXpoint = 1;
  Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
  Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
  Modules::allowUseHoverbike = true;
  Modules::distanceEnemy = 1;
  Modules::timeSaveMe = 0;
  Modules::totalMysteryBox = 0;
  Modules::pitchCoin = 0.95f;
  Modules::oldTime = 0;
  Modules::showScorePlay = false;
  Modules::runGameOverEffect = false;
  Modules::getPointFirst = false;
}

void resetGuide() {
  if (Modules::gameGuide != "YES") return;
  Modules::stepGuide = 0;
  engine::GameObject* guide = Modules::panelGameGuide.get();
  if (!guide) return;
  for (engine::Transform* child : guide->transform().children()) child->gameObject().setActive(true);
  // English until the run starts, when the main controller writes the current language.
  if (engine::GameObject* text = Modules::GetChildGameObject(guide, "TextGuide"))
    if (auto* t = text->getComponent<engine::Text>()) t->text = "Swipe left";
  if (engine::GameObject* arrow = Modules::GetChildGameObject(guide, "ArrowGuide"))
    arrow->transform().setLocalEulerAngles({0, 0, 0});
  showPicture(Modules::GetChildGameObject(guide, "IconItemBuy"), false);
}

void playRebornBurst() {
  engine::GameObject* burst = Modules::parReborn.get();
  if (burst) {
    burst->setActive(true);
    for (auto* particles : burst->getComponentsInChildren<engine::ParticleSystem>()) particles->play(false);
  }
  Modules::PlayAudioClipFree(Modules::audioParReborn, false);
}

// The revive after payment (or a watched video).
void revive() {
  engine::GameObject* hero = Modules::mainCharacter.get();
  if (hero) hooks::resetItemUse();
  Modules::RebornGame();
  // The hero's restart also leaves him in the running state.
  if (hero) hooks::restartHero();
  playRebornBurst();
  if (hero) hooks::clearAround(hero->transform().position(), Modules::rangeReborn * Modules::speedGame);
  hooks::restartChaser(false);
}

// Float steps are not exact (0.02f is a hair below 0.02), so a quotient
// within rounding noise of a whole number is that number, not the next one.
int wholeStepsAtLeast(double steps) {
  const double nearest = std::round(steps);
  if (std::abs(steps - nearest) <= 1e-4 * std::max(1.0, nearest)) return static_cast<int>(nearest);
  return static_cast<int>(std::ceil(steps));
}

}  // namespace

void Modules::ResetGame() {
  resetCounters();
  hooks::resetMissions();
  hooks::resetChallenge();
  hide(panelCrackGlass);
  if (listResources) listResources->sendMessage("CallStart");
  for (const ObjectRef* panel : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                                 &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline})
    hide(*panel);
  resetGuide();
  destroyChildren(containButtonBuy);
  destroyChildren(containMesItems);
  if (textXPointPlay) textXPointPlay->text = "x" + std::to_string(xPointPlayer);
  hooks::resetHighItems();
  startViewOnline = false;
}

void Modules::RebornGame() {
  statusGame = StatusGame::play;
  speedAddMoreUse = 1;
  useSkis = usePower = useMagnet = useRocket = false;
  useJumper = useXPoint = useCable = useBonus = false;
  distanceEnemy = 2;
  timeSaveMe += 1;
  hide(panelCrackGlass);
  runGameOverEffect = false;
  getPointFirst = false;
}

// Only a crashed run can be revived: a second tap or a late answer must not
// take keys for a run that is already going again.
bool Modules::HandleReborn() {
  if (statusGame != StatusGame::over) return false;
  const std::int64_t cost = RevivePrice::Keys(timeSaveMe);
  if (totalKey < cost) return false;
  totalKey -= static_cast<int>(cost);
  hooks::saveKey();
  revive();
  return true;
}

void Modules::HandleRebornWin() {
  if (statusGame != StatusGame::over) return;
  revive();
}

void Modules::HandleGameOver() {
  hooks::adCom();
  UpdateIndexRunTerrain();
  showScorePlay = true;
  totalCoin += coinPlayer;
  hooks::saveCoin();
  // A run that ends in a crash is still a finished run: it sets the best
  // score, saved now, and its page shows before the boxes and the results.
  const bool beatBest = scorePlayer > totalScore;
  if (beatBest) {
    totalScore = scorePlayer;
    hooks::saveScore();
  }
  if (beatBest && pageReady(containHighScore)) {
    openPage(containHighScore);
    return;
  }
  // Boxes wait for their page; without one the run still ends on the results.
  if (totalMysteryBox >= 1 && pageReady(containOpenBox)) {
    nextPageOpenBox = "ShowAchievement";
    openPage(containOpenBox);
    return;
  }
  if (totalMysteryBox >= 1) hooks::openMysteryBox();
  openPage(containAchievement);
}

FloatPair Modules::GetTimeItemUse(TypeItems codeItem) {
  const FloatPair* pair = &timeUseSkis;
  int level = levelUpgradeSkis;
  switch (codeItem) {
    case TypeItems::sneaker:
      pair = &timeUsePower;
      level = levelUpgradePower;
      break;
    case TypeItems::magnet:
      pair = &timeUseMagnet;
      level = levelUpgradeMagnet;
      break;
    case TypeItems::jetpack:
      pair = &timeUseRocket;
      level = levelUpgradeRocket;
      break;
    case TypeItems::xpoint:
      pair = &timeUseXPoint;
      level = levelUpgradeXPoint;
      break;
    case TypeItems::hoverbike:
      pair = &timeUseCable;
      level = levelUpgradeCable;
      break;
    default: break;
  }
  const float add = timeAddPerLevel * static_cast<float>(level);
  return {(*pair)[0] + add, (*pair)[1] + add};
}

int Modules::SecondsToTimePerFrame(int seconds) {
  return wholeStepsAtLeast(static_cast<double>(seconds) / engine::Time::fixedDeltaTime());
}

void Modules::SetAllowHoverbike(bool valueSet) {
  if (allowUseHoverbike == valueSet) return;
  allowUseHoverbike = valueSet;
  if (!containButtonBuy) return;
  for (engine::Transform* child : containButtonBuy->transform().children()) {
    if (hooks::itemButtonCode(child->gameObject()) != "headStart") continue;
    engine::GameObject* lock = GetChildGameObject(&child->gameObject(), "IconLock");
    if (!lock) continue;
    showPicture(lock, !valueSet);
    for (engine::Transform* part : lock->transform().children()) part->gameObject().setActive(!valueSet);
  }
}

void Modules::UpdateIndexRunTerrain() {
  const std::optional<hooks::Resume> resume = hooks::getPointRunTerrain();
  if (!resume) return;
  // Halves go to the even neighbour, as every rounded count of the game does.
  const float position = std::nearbyint(resume->point.y);
  if (position < 0) return;
  indexTypeTerrain = static_cast<int>(std::nearbyint(resume->point.x));
  indexRunTerrain = static_cast<int>(position);
  pointRunTerrain = resume->point.z;
  pointHeroTerrain = resume->point.w;
  listCodeTerrain = resume->codes;
  hooks::saveResumePoint();
}
