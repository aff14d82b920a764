/*
 * Puts static fields of Modules back to their start-up values, so that one test's changes do not
 * reach the next. A single snapshot object, built at start-up, stores for each listed field a
 * small function that refers to the field and holds a copy of its value. RestoreDefaults runs
 * those functions and so writes the copies back. A field that is not listed keeps whatever was
 * last written to it.
 */
#include "game/state/ModulesTesting.h"

#include <functional>
#include <vector>

#include "game/state/Modules.h"

namespace {

// Captured during static initialisation, after the record's own defaults
// (they are defined earlier in this file through Modules.h).
class DefaultsSnapshot {
 public:
  // A new field of Modules needs its own line here, or a test that changes it will affect the
  // tests after it. Each entry touches one field.
  DefaultsSnapshot() {
    keep(Modules::versionCode);
    keep(Modules::totalKey);
    keep(Modules::totalCoin);
    // HandleGameOver raises this to a beaten score. Left at 500, it would stop a later run of 300
    // from counting as a best score.
    keep(Modules::totalScore);
    keep(Modules::totalSkis);
    keep(Modules::totalScoreBooster);
    keep(Modules::totalHeadStart);
    // One leftover box would send the next HandleGameOver down its mystery box branch instead of
    // straight to the results.
    keep(Modules::totalMysteryBox);
    keep(Modules::maxHoverboard);
    keep(Modules::maxHeadstart);
    keep(Modules::maxScorebooster);
    keep(Modules::maxLevelItem);
    keep(Modules::coinPlayer);
    keep(Modules::scorePlayer);
    keep(Modules::xPointPlayer);
    keep(Modules::numberXpoint);
    // RebornGame adds one per revive and RevivePrice doubles with it: left at 3, the next revive
    // would cost 8 keys instead of the 1 key asked at zero.
    keep(Modules::timeSaveMe);
    keep(Modules::showScorePlay);
    keep(Modules::autoTapPlay);
    keep(Modules::nextPageOpenBox);
    keep(Modules::speedGame);
    keep(Modules::maxSpeedGame);
    keep(Modules::moreSpeedAni);
    keep(Modules::maxSpeedAni);
    keep(Modules::speedAddMoreUse);
    keep(Modules::speedAddUseRocket);
    keep(Modules::speedSlowCollider);
    keep(Modules::useSkis);
    keep(Modules::usePower);
    keep(Modules::useMagnet);
    keep(Modules::useRocket);
    keep(Modules::useJumper);
    keep(Modules::useXPoint);
    keep(Modules::useCable);
    keep(Modules::useBonus);
    keep(Modules::allowUseHoverbike);
    keep(Modules::startBonusRoad);
    keep(Modules::runAffterDownBonus);
    // GetTimeItemUse adds timeAddPerLevel times the level to both ends of a pair, so the pairs,
    // the step and the levels have to go back together for its results to repeat.
    keep(Modules::timeUseSkis);
    keep(Modules::timeUsePower);
    keep(Modules::timeUseMagnet);
    keep(Modules::timeUseRocket);
    keep(Modules::timeUseXPoint);
    keep(Modules::timeUseCable);
    keep(Modules::timeAddPerLevel);
    keep(Modules::levelUpgradePower);
    keep(Modules::levelUpgradeMagnet);
    keep(Modules::levelUpgradeRocket);
    keep(Modules::levelUpgradeXPoint);
    keep(Modules::levelUpgradeCable);
    keep(Modules::levelUpgradeSkis);
    // HandleReborn and HandleRebornWin act only in the over state, and barriers move only in play,
    // so a leftover state changes what these calls do.
    keep(Modules::statusGame);
    keep(Modules::distanceEnemy);
    keep(Modules::timeFarEnemy);
    keep(Modules::rangeReborn);
    keep(Modules::rangeRunObj);
    keep(Modules::rangeShowCoin);
    keep(Modules::rangeTakeOff);
    keep(Modules::rangeHireBack);
    keep(Modules::timeShowChest);
    keep(Modules::runGameOverEffect);
    keep(Modules::getPointFirst);
    // UpdateIndexRunTerrain writes this field and the next four from one resume point; restoring
    // only some of them would mix two places on the track.
    keep(Modules::indexTypeTerrain);
    keep(Modules::indexRunTerrain);
    keep(Modules::pointRunTerrain);
    keep(Modules::pointHeroTerrain);
    keep(Modules::listCodeTerrain);
    keep(Modules::codeHeroUse);
    keep(Modules::codeSkisUse);
    keep(Modules::listHeroUnlock);
    keep(Modules::listSkisUnlock);
    keep(Modules::codeHeroReward);
    keep(Modules::listHeroUse);
    keep(Modules::listSkisUse);
    keep(Modules::indexLanguage);
    keep(Modules::autoCheckLang);
    keep(Modules::volumeBackground);
    // Below 1, PlayAudioClipFree returns before it picks a source.
    keep(Modules::volumeAction);
    keep(Modules::reducedEffect);
    keep(Modules::skyEffect);
    keep(Modules::valueSensitivity);
    keep(Modules::countryEnemy);
    keep(Modules::curvedWorld);
    keep(Modules::clickRate);
    keep(Modules::totalUseGame);
    // The value "YES" makes barriers hide themselves in CallStart and makes ResetGame rewind the
    // guide.
    keep(Modules::gameGuide);
    keep(Modules::stepGuide);
    keep(Modules::fbName);
    keep(Modules::fbLinkAvatar);
    keep(Modules::fbMyAvatar);
    keep(Modules::fbEnemyAvatar);
    keep(Modules::fbAvatarEnemy);
    keep(Modules::fbNameEnemy);
    keep(Modules::fbHighScore);
    keep(Modules::totalScoreNow);
    keep(Modules::namePlayOnline);
    keep(Modules::nameRoomOnline);
    keep(Modules::listNamePlayer);
    keep(Modules::startViewOnline);
    keep(Modules::networkManager);
    keep(Modules::winNow);
    keep(Modules::loseNow);
    keep(Modules::failNow);
    keep(Modules::bonusFirst);
    keep(Modules::bonusWin);
    keep(Modules::totalWin);
    keep(Modules::coinBonusInvite);
    keep(Modules::colorListLine);
    keep(Modules::linkPost);
    keep(Modules::linkGetCountry);
    keep(Modules::linkGetDataMultiplayer);
    keep(Modules::linkGetMissions);
    keep(Modules::linkGetChallenge);
    keep(Modules::linkIconGame);
    keep(Modules::linkChange);
    keep(Modules::linkStoreGame);
    keep(Modules::requestTime);
    keep(Modules::maxTime);
    keep(Modules::newMissions);
    keep(Modules::newChallenge);
    keep(Modules::dataMissionsUse);
    keep(Modules::dataChallengeUse);
    keep(Modules::dataMissionsNew);
    keep(Modules::dataChallengeNew);
    keep(Modules::dataMissionsOld);
    keep(Modules::dataChallengeOld);
    keep(Modules::indexItemMissions);
    keep(Modules::totalItemMissions);
    keep(Modules::runItemMissions);
    keep(Modules::indexBonusMissions);
    keep(Modules::totalBonusMissions);
    keep(Modules::indexBonusChallenge);
    keep(Modules::totalBonusChallenge);
    keep(Modules::listTextRequire);
    keep(Modules::listTextColect);
    keep(Modules::autoGetMissions);
    keep(Modules::autoGetChallenge);
    keep(Modules::listMissions);
    keep(Modules::listChallenge);
    keep(Modules::itemBonusViewAds);
    keep(Modules::KTCScenes);
    keep(Modules::maxPitchCoin);
    keep(Modules::minPitchCoin);
    keep(Modules::pitchCoin);
    keep(Modules::numChangePith);
    keep(Modules::oldTime);
    // Left at 5 while a test's clock starts again at 0, this would make the gap negative, hence
    // under 0.1, and coin sounds would be dropped until the clock reached about 5.1.
    keep(Modules::oldTimePlayCoin);
    keep(Modules::oldTypeMessage);
    keep(Modules::listIconItem);
    keep(Modules::listIconBonus);
    keep(Modules::iconHeadStart);
    keep(Modules::iconScoreBooster);
    keep(Modules::iconAvatarNull);
    keep(Modules::audioSource);
    keep(Modules::audioBackgrond);
    keep(Modules::audioRoadBonus);
    keep(Modules::audioButton);
    keep(Modules::audioTapPlay);
    keep(Modules::audioOpenBox);
    keep(Modules::audioSwipeMove);
    keep(Modules::audioSwipeUp);
    keep(Modules::audioUpSkis);
    keep(Modules::audioSwipeDown);
    keep(Modules::audioCollider);
    keep(Modules::audioColliderDie);
    keep(Modules::audioBrokenGlass);
    keep(Modules::audioSurprise);
    keep(Modules::audioShowMessage);
    keep(Modules::audioRocket);
    keep(Modules::audioCable);
    keep(Modules::audioTrapoline);
    keep(Modules::audioParReborn);
    keep(Modules::audioParColSkis);
    keep(Modules::audioBonusText);
    keep(Modules::audioEatBonusBox);
    keep(Modules::audioPoStart);
    keep(Modules::audioPoNear);
    keep(Modules::audioPoFar);
    // For the object fields from here on, what goes back is the reference held at start-up.
    // Changes made to an object itself, such as setActive(false), are not undone.
    keep(Modules::containMainGame);
    keep(Modules::containHeroConstruct);
    keep(Modules::containAchievement);
    keep(Modules::containShopItem);
    keep(Modules::containHighScore);
    keep(Modules::containOpenBox);
    keep(Modules::textCoinPlay);
    keep(Modules::textScorePlay);
    keep(Modules::textXPointPlay);
    keep(Modules::textHighScore);
    keep(Modules::containMesItems);
    keep(Modules::panelShowEatItemsLeft);
    keep(Modules::panelShowEatItemsRight);
    keep(Modules::containButtonBuy);
    keep(Modules::containEffectAddPoint);
    keep(Modules::panelEffectAddPoint);
    keep(Modules::panelHighScoreNow);
    keep(Modules::panelViewEnemy);
    keep(Modules::panelGameGuide);
    keep(Modules::panelMissions);
    keep(Modules::panelChallenge);
    keep(Modules::panelBonus);
    keep(Modules::panelCrackGlass);
    keep(Modules::mesSaveMeBox);
    keep(Modules::mesNotEnoughKey);
    keep(Modules::bonusFirstBox);
    keep(Modules::resultOnlineBox);
    keep(Modules::parentResultOnline);
    keep(Modules::panelBGEffectBonus);
    keep(Modules::panelTextEffectBonus);
    keep(Modules::panelTextEffectWinLose);
    keep(Modules::panelFakeCity);
    keep(Modules::itemShoeLeft);
    keep(Modules::itemShoeRight);
    keep(Modules::itemMagnet);
    keep(Modules::itemRocket);
    keep(Modules::itemCable);
    keep(Modules::parSpeedFly);
    keep(Modules::parReborn);
    keep(Modules::parSkisCollider);
    // With no hero set, revive skips the hooks that need him and TestHorn stops before its
    // distance test.
    keep(Modules::mainCharacter);
    keep(Modules::listResources);
    keep(Modules::poolTerrains);
    keep(Modules::poolOthers);
  }
  // The saved copies are only read, so this can run any number of times with the same result.
  void restore() const {
    for (const auto& r : restorers_) r();
  }

 private:
  // The field is captured by reference and its value by copy. The reference stays valid because
  // the fields are static; a local variable passed here would dangle once its scope ended. T has
  // to be copyable.
  template <class T>
  void keep(T& member) {
    restorers_.push_back([&member, saved = member] { member = saved; });
  }
  // std::function hides the type of each field, so an int, a string and a list can share one
  // vector.
  std::vector<std::function<void()>> restorers_;
};

// The object is built on the first call only; later calls return the same one and cannot capture
// values a test has already changed.
const DefaultsSnapshot& snapshot() {
  static const DefaultsSnapshot s;
  return s;
}
// Force the capture at start-up, before any test can change the record.
const DefaultsSnapshot& forceCapture = snapshot();

}  // namespace

// The RunHooks table is separate and is emptied by RunHooks::Clear.
void ModulesTesting::RestoreDefaults() { snapshot().restore(); }
