/*
 * Pairs each clip name with the function that renders it and runs them all to fill the bank. One
 * static table drives both the list of names and the build, so an effect added there shows up in
 * both. The two music loops sit outside the table and are written by name in each method, because
 * they render on threads of their own.
 */
#include "game/content/sounds/SoundBank.h"

#include <future>
#include <utility>

#include "game/content/sounds/HitSounds.h"
#include "game/content/sounds/MoveSounds.h"
#include "game/content/sounds/MusicTracks.h"
#include "game/content/sounds/UiSounds.h"
#include "game/content/sounds/WhistleSounds.h"

namespace {

using Maker = engine::AudioClipPtr (*)();

const std::vector<std::pair<std::string, Maker>>& effects() {
  // The strings are the keys of the bank, so their spelling counts exactly as written.
  static const std::vector<std::pair<std::string, Maker>> table = {
      {"audioButton", &UiSounds::button},
      {"audioTapPlay", &UiSounds::tapPlay},
      {"audioOpenBox", &UiSounds::openBox},
      {"audioSwipeMove", &MoveSounds::swipeMove},
      {"audioSwipeUp", &MoveSounds::swipeUp},
      {"audioUpSkis", &MoveSounds::upSkis},
      {"audioSwipeDown", &MoveSounds::swipeDown},
      {"audioCollider", &HitSounds::collider},
      {"audioColliderDie", &HitSounds::colliderDie},
      {"audioBrokenGlass", &HitSounds::brokenGlass},
      {"audioSurprise", &UiSounds::surprise},
      {"audioShowMessage", &UiSounds::showMessage},
      {"audioRocket", &MoveSounds::rocket},
      {"audioCable", &MoveSounds::cable},
      {"audioTrapoline", &MoveSounds::trampoline},
      {"audioParReborn", &HitSounds::reborn},
      {"audioParColSkis", &HitSounds::skisCrash},
      {"audioBonusText", &UiSounds::bonusText},
      {"audioEatBonusBox", &UiSounds::eatBonusBox},
      {"audioPoStart", &WhistleSounds::start},
      {"audioPoNear", &WhistleSounds::near},
      {"audioPoFar", &WhistleSounds::far},
      {"audioCoin", &UiSounds::coin},
  };
  return table;
}

}  // namespace

const std::vector<std::string>& SoundBank::names() {
  // Built once, on the first call: the music names first, then the effects in table order.
  static const std::vector<std::string> all = [] {
    std::vector<std::string> out{"audioBackgrond", "audioRoadBonus"};
    for (const auto& [name, make] : effects()) out.push_back(name);
    return out;
  }();
  return all;
}

std::map<std::string, engine::AudioClipPtr> SoundBank::build() {
  // The two music loops are most of the work; they render beside the effects.
  auto run = std::async(std::launch::async, &MusicTracks::run);
  auto bonus = std::async(std::launch::async, &MusicTracks::bonusRoad);
  std::map<std::string, engine::AudioClipPtr> bank;
  // Effects render on the calling thread while both loops may still be rendering, so a maker must
  // not write state that MusicTracks also uses.
  for (const auto& [name, make] : effects()) bank[name] = make();
  // get() waits for the loop and rethrows whatever its thread threw.
  bank["audioBackgrond"] = run.get();
  bank["audioRoadBonus"] = bonus.get();
  return bank;
}
