/*
 * Publishes the holder's resources to the static Modules record when the component is created,
 * then sets the frame pacing. Language icons and fonts have no place in that record, so they go
 * through a registered callback instead. The callback has to be registered before the copy runs,
 * because registering it later does not replay the copy.
 */
#include "game/state/ListResourcesGame.h"

#include "engine/core/Application.h"

namespace {
// A function-local static is built on first use, so registering works even during another source
// file's static initialisation.
ListResourcesGame::LanguageSink& languageSink() {
  static ListResourcesGame::LanguageSink sink;
  return sink;
}
}  // namespace

void ListResourcesGame::SetLanguageSink(LanguageSink sink) { languageSink() = std::move(sink); }

void ListResourcesGame::created() {
  CopyToModules();
  engine::Application::setTargetFrameRate(60);
  engine::Application::setVSync(false);
}

void ListResourcesGame::CopyToModules() const {
  // Each assignment replaces what the record held, so an empty list here empties the one there.
  // Sprites and clips are shared pointers, and the record keeps them alive after this holder is
  // gone.
  Modules::listIconItem = listIconItem;
  Modules::listIconBonus = listIconBonus;
  Modules::iconHeadStart = iconHeadStart;
  Modules::iconScoreBooster = iconScoreBooster;
  Modules::iconAvatarNull = iconAvatarNull;
  Modules::listMissions = listMissions;
  Modules::listChallenge = listChallenge;
  Modules::audioSource = audioSource;
  Modules::audioBackgrond = audioBackgrond;
  Modules::audioRoadBonus = audioRoadBonus;
  Modules::audioButton = audioButton;
  Modules::audioTapPlay = audioTapPlay;
  Modules::audioOpenBox = audioOpenBox;
  Modules::audioSwipeMove = audioSwipeMove;
  Modules::audioSwipeUp = audioSwipeUp;
  Modules::audioUpSkis = audioUpSkis;
  Modules::audioSwipeDown = audioSwipeDown;
  Modules::audioCollider = audioCollider;
  Modules::audioColliderDie = audioColliderDie;
  Modules::audioBrokenGlass = audioBrokenGlass;
  Modules::audioSurprise = audioSurprise;
  Modules::audioShowMessage = audioShowMessage;
  Modules::audioRocket = audioRocket;
  Modules::audioCable = audioCable;
  Modules::audioTrapoline = audioTrapoline;
  Modules::audioParReborn = audioParReborn;
  Modules::audioParColSkis = audioParColSkis;
  Modules::audioBonusText = audioBonusText;
  Modules::audioEatBonusBox = audioEatBonusBox;
  Modules::audioPoStart = audioPoStart;
  Modules::audioPoNear = audioPoNear;
  Modules::audioPoFar = audioPoFar;
  // Calling an empty std::function throws, hence the check; without a sink the language resources
  // are simply not passed on.
  if (languageSink()) languageSink()(*this);
}
