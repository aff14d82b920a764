// The hoverboard: calling it with a double tap, and taking it off again.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/hero/SceneUtil.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

namespace {
constexpr float kNoLimit = -1;

void ShowGuideText(const LanguageText& text) {
  if (engine::GameObject* guide = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "TextGuide"))
    if (auto* t = guide->getComponent<engine::Text>()) t->text = text[Modules::indexLanguage];
}
}  // namespace

void HeroController::UseSkis() {
  if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis < 1)
    return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 4) {
    Modules::stepGuide = 5;
    if (Modules::totalHeadStart >= 1) {
      // One more lesson: the head start, from its item button.
      Modules::SetAllowHoverbike(true);
      ShowGuideText(AllLanguages::playUseHoverbike);
      if (engine::GameObject* icon = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "IconItemBuy")) {
        icon->setActive(true);
        if (auto* picture = icon->getComponent<engine::Image>()) picture->setEnabled(true);
      }
    } else {
      ShowGuideText(AllLanguages::playBeginMove);
      Modules::gameGuide = "NO";
      ModulesSave::SaveGameGuide();
      callLater("RemoveGuide", 1.f);
    }
  }
  // During the tutorial the board comes only at its own step.
  if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;

  Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
  PanelShowUseItem::SetPanelShowItem(TypeItems::hoverboard,
                                     Modules::listIconItem.empty() ? nullptr : Modules::listIconItem[0]);
  Modules::useSkis = true;
  Modules::totalSkis -= 1;
  ModulesSave::SaveSkis();

  skisNow = SceneUtil::SetModelUseItem(&transform(), codeBody, mySkis.get(), "Skis", true);

  const bool magnet = typeAniRun == TypeAniRun::runMagnet;
  const bool plain = typeAniRun == TypeAniRun::runNormal;
  if (aniCallSkis) {
    if (plain) typeAniRun = TypeAniRun::runSkis;
    if (magnet) typeAniRun = TypeAniRun::runSkisMagnet;
    CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1, 0, kNoLimit);
  } else {
    RemoveSpeedSlow();
    if (magnet) CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, false, 1, 0, kNoLimit);
    if (plain) CallAniNew(aniRunSkis, TypeAniRun::runSkis, false, 1, 0, kNoLimit);
    if (magnet) typeAniRun = TypeAniRun::runSkisMagnet;
    if (plain) typeAniRun = TypeAniRun::runSkis;
  }
  ResetDown(false, false);
}

void HeroController::RemoveSkisItem(bool setAni) {
  Modules::useSkis = false;
  Modules::RemoveModelUseItem(&transform(), "Skis");
  skisNow.reset();
  if (setAni) SetAniRemoveSkis();
}

void HeroController::SetAniRemoveSkis() {
  // Only a hero still running on the board changes clip now; a jump or a
  // roll goes on and returns to the plain running clip when it ends.
  // The clip player has the last word: a contact may have left the kind
  // unknown while a board clip still plays.
  const bool onBoardClip = mesAniRunNow == TypeAniRun::runSkis || mesAniRunNow == TypeAniRun::runSkisMagnet ||
                           mesAniRunNow == TypeAniRun::callSkis || ShowsClip(aniRunSkis) ||
                           ShowsClip(aniRunSkisMagnet) || ShowsClip(aniCallSkis);
  if (typeAniRun == TypeAniRun::runSkisMagnet) {
    typeAniRun = TypeAniRun::runMagnet;
    if (onBoardClip) CallAniNew(aniRunMagnet, typeAniRun, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
  } else if (typeAniRun == TypeAniRun::runSkis) {
    typeAniRun = TypeAniRun::runNormal;
    if (onBoardClip) CallAniNew(aniRunNormal, typeAniRun, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
  }
  ResetDown(false, false);
}
