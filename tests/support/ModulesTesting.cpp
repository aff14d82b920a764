/*
 * Puts the static members of Modules back to their start-up values, so that one test's changes do
 * not reach the next. A single DefaultsSnapshot copies every listed member while the program
 * starts and stores, for each, a closure that writes the copy back. RestoreDefaults runs those
 * closures, and RestoredMembers reports the names they cover. Both go through snapshot(), so they
 * describe the same capture.
 */
#include "tests/support/ModulesTesting.h"

#include <functional>
#include <string>
#include <vector>

#include "game/state/Modules.h"

namespace {

// Takes the name and the member from one token: KEEP(totalKey) becomes keep("totalKey",
// Modules::totalKey), so the reported name cannot differ from the member restored. It works only
// inside the class, where keep is in scope.
#define KEEP(member) keep(#member, Modules::member)

// Captured during static initialisation, after the record's own defaults
// (they are defined earlier in this file through Modules.h).
class DefaultsSnapshot {
 public:
  DefaultsSnapshot() {
    // Each line adds one name and one closure. A member without a line here is not restored and
    // carries its value from test to test, so a new member of Modules needs its own entry.
    // Removing or renaming a member breaks the build here until its entry follows.
    KEEP(versionCode);
    KEEP(totalKey);
    KEEP(totalCoin);
    KEEP(totalScore);
    KEEP(totalSkis);
    KEEP(totalScoreBooster);
    KEEP(totalHeadStart);
    KEEP(totalMysteryBox);
    KEEP(maxHoverboard);
    KEEP(maxHeadstart);
    KEEP(maxScorebooster);
    KEEP(maxLevelItem);
    KEEP(coinPlayer);
    KEEP(scorePlayer);
    KEEP(xPointPlayer);
    KEEP(numberXpoint);
    KEEP(timeSaveMe);
    KEEP(showScorePlay);
    KEEP(autoTapPlay);
    KEEP(nextPageOpenBox);
    KEEP(speedGame);
    KEEP(maxSpeedGame);
    KEEP(moreSpeedAni);
    KEEP(maxSpeedAni);
    KEEP(speedAddMoreUse);
    KEEP(speedAddUseRocket);
    KEEP(speedSlowCollider);
    KEEP(useSkis);
    KEEP(usePower);
    KEEP(useMagnet);
    KEEP(useRocket);
    KEEP(useJumper);
    KEEP(useXPoint);
    KEEP(useCable);
    KEEP(useBonus);
    KEEP(allowUseHoverbike);
    KEEP(startBonusRoad);
    KEEP(runAffterDownBonus);
    KEEP(timeUseSkis);
    KEEP(timeUsePower);
    KEEP(timeUseMagnet);
    KEEP(timeUseRocket);
    KEEP(timeUseXPoint);
    KEEP(timeUseCable);
    KEEP(timeAddPerLevel);
    KEEP(levelUpgradePower);
    KEEP(levelUpgradeMagnet);
    KEEP(levelUpgradeRocket);
    KEEP(levelUpgradeXPoint);
    KEEP(levelUpgradeCable);
    KEEP(levelUpgradeSkis);
    KEEP(statusGame);
    KEEP(distanceEnemy);
    KEEP(timeFarEnemy);
    KEEP(rangeReborn);
    KEEP(rangeRunObj);
    KEEP(rangeShowCoin);
    KEEP(rangeTakeOff);
    KEEP(rangeHireBack);
    KEEP(timeShowChest);
    KEEP(runGameOverEffect);
    KEEP(getPointFirst);
    KEEP(indexTypeTerrain);
    KEEP(indexRunTerrain);
    KEEP(pointRunTerrain);
    KEEP(pointHeroTerrain);
    KEEP(listCodeTerrain);
    KEEP(codeHeroUse);
    KEEP(codeSkisUse);
    KEEP(listHeroUnlock);
    KEEP(listSkisUnlock);
    KEEP(codeHeroReward);
    KEEP(listHeroUse);
    KEEP(listSkisUse);
    KEEP(indexLanguage);
    KEEP(autoCheckLang);
    KEEP(volumeBackground);
    KEEP(volumeAction);
    KEEP(reducedEffect);
    KEEP(skyEffect);
    KEEP(valueSensitivity);
    KEEP(countryEnemy);
    KEEP(curvedWorld);
    KEEP(clickRate);
    KEEP(totalUseGame);
    KEEP(gameGuide);
    KEEP(stepGuide);
    KEEP(fbName);
    KEEP(fbLinkAvatar);
    KEEP(fbMyAvatar);
    KEEP(fbEnemyAvatar);
    KEEP(fbAvatarEnemy);
    KEEP(fbNameEnemy);
    KEEP(fbHighScore);
    KEEP(totalScoreNow);
    KEEP(namePlayOnline);
    KEEP(nameRoomOnline);
    KEEP(listNamePlayer);
    KEEP(startViewOnline);
    KEEP(networkManager);
    KEEP(winNow);
    KEEP(loseNow);
    KEEP(failNow);
    KEEP(bonusFirst);
    KEEP(bonusWin);
    KEEP(totalWin);
    KEEP(coinBonusInvite);
    KEEP(colorListLine);
    KEEP(linkPost);
    KEEP(linkGetCountry);
    KEEP(linkGetDataMultiplayer);
    KEEP(linkGetMissions);
    KEEP(linkGetChallenge);
    KEEP(linkIconGame);
    KEEP(linkChange);
    KEEP(linkStoreGame);
    KEEP(linkRoom);
    KEEP(requestTime);
    KEEP(maxTime);
    KEEP(newMissions);
    KEEP(newChallenge);
    KEEP(dataMissionsUse);
    KEEP(dataChallengeUse);
    KEEP(dataMissionsNew);
    KEEP(dataChallengeNew);
    KEEP(dataMissionsOld);
    KEEP(dataChallengeOld);
    KEEP(indexItemMissions);
    KEEP(totalItemMissions);
    KEEP(runItemMissions);
    KEEP(indexBonusMissions);
    KEEP(totalBonusMissions);
    KEEP(indexBonusChallenge);
    KEEP(totalBonusChallenge);
    KEEP(listTextRequire);
    KEEP(listTextColect);
    KEEP(autoGetMissions);
    KEEP(autoGetChallenge);
    KEEP(listMissions);
    KEEP(listChallenge);
    KEEP(itemBonusViewAds);
    KEEP(KTCScenes);
    KEEP(maxPitchCoin);
    KEEP(minPitchCoin);
    KEEP(pitchCoin);
    KEEP(numChangePith);
    KEEP(oldTime);
    KEEP(oldTimePlayCoin);
    KEEP(oldTypeMessage);
    KEEP(listIconItem);
    KEEP(listIconBonus);
    KEEP(iconHeadStart);
    KEEP(iconScoreBooster);
    KEEP(iconAvatarNull);
    // Every entry is saved by plain copy. Where a member is a raw pointer, the pointer goes back
    // to its old value, but changes made to the object it points to remain.
    KEEP(audioSource);
    KEEP(audioBackgrond);
    KEEP(audioRoadBonus);
    KEEP(audioButton);
    KEEP(audioTapPlay);
    KEEP(audioOpenBox);
    KEEP(audioSwipeMove);
    KEEP(audioSwipeUp);
    KEEP(audioUpSkis);
    KEEP(audioSwipeDown);
    KEEP(audioCollider);
    KEEP(audioColliderDie);
    KEEP(audioBrokenGlass);
    KEEP(audioSurprise);
    KEEP(audioShowMessage);
    KEEP(audioRocket);
    KEEP(audioCable);
    KEEP(audioTrapoline);
    KEEP(audioParReborn);
    KEEP(audioParColSkis);
    KEEP(audioBonusText);
    KEEP(audioEatBonusBox);
    KEEP(audioPoStart);
    KEEP(audioPoNear);
    KEEP(audioPoFar);
    KEEP(containMainGame);
    KEEP(containHeroConstruct);
    KEEP(containAchievement);
    KEEP(containShopItem);
    KEEP(containHighScore);
    KEEP(containOpenBox);
    KEEP(textCoinPlay);
    KEEP(textScorePlay);
    KEEP(textXPointPlay);
    KEEP(textHighScore);
    KEEP(containMesItems);
    KEEP(panelShowEatItemsLeft);
    KEEP(panelShowEatItemsRight);
    KEEP(containButtonBuy);
    KEEP(containEffectAddPoint);
    KEEP(panelEffectAddPoint);
    KEEP(panelHighScoreNow);
    KEEP(panelViewEnemy);
    KEEP(panelGameGuide);
    KEEP(panelMissions);
    KEEP(panelChallenge);
    KEEP(panelBonus);
    KEEP(panelCrackGlass);
    KEEP(mesSaveMeBox);
    KEEP(mesNotEnoughKey);
    KEEP(bonusFirstBox);
    KEEP(resultOnlineBox);
    KEEP(parentResultOnline);
    KEEP(panelBGEffectBonus);
    KEEP(panelTextEffectBonus);
    KEEP(panelTextEffectWinLose);
    KEEP(panelFakeCity);
    KEEP(itemShoeLeft);
    KEEP(itemShoeRight);
    KEEP(itemMagnet);
    KEEP(itemRocket);
    KEEP(itemCable);
    KEEP(parSpeedFly);
    KEEP(parReborn);
    KEEP(parSkisCollider);
    KEEP(mainCharacter);
    KEEP(listResources);
    KEEP(poolTerrains);
    KEEP(poolOthers);
  }
  // Writes the members in the order they were listed. The saved copies are only read, so this can
  // run any number of times with the same result.
  void restore() const {
    for (const auto& r : restorers_) r();
  }

  // In listing order, from versionCode to poolOthers, with each name at the same index as its
  // closure in restorers_.
  const std::vector<std::string>& names() const { return names_; }

 private:
  // T is deduced for each member, so one function serves them all, provided the type can be copied
  // and assigned. The closure refers to the static member itself but owns its copy of the value:
  // if a member held 0 at capture and a test set it to 500, running the closure writes 0 again.
  template <class T>
  void keep(const char* name, T& member) {
    names_.emplace_back(name);
    restorers_.push_back([&member, saved = member] { member = saved; });
  }
  // std::function hides the type of each member, which lets closures over different types share
  // one vector.
  std::vector<std::function<void()>> restorers_;
  std::vector<std::string> names_;
};

// The snapshot is built on the first call and kept until the program ends. That first call fixes
// what counts as a default, so it has to happen before anything changes the record.
const DefaultsSnapshot& snapshot() {
  static const DefaultsSnapshot s;
  return s;
}
// Force the capture at start-up, before any test can change the record.
const DefaultsSnapshot& forceCapture = snapshot();

}  // namespace

// Assigns to the members without any locking, so no other thread may be using Modules during the
// call.
void ModulesTesting::RestoreDefaults() { snapshot().restore(); }

// The reference stays valid until static destruction, and the list does not change after the
// capture. Comparing it with the members Modules declares shows whether an entry is missing above.
const std::vector<std::string>& ModulesTesting::RestoredMembers() { return snapshot().names(); }
