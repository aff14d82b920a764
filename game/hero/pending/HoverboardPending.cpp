#include "game/hero/pending/HoverboardPending.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/hero/pending/PendingCall.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

// The board itself comes later, but its tutorial step cannot wait for it: the
// first run would never leave the tutorial. With no in-run item buttons yet,
// the head-start step that may follow is skipped.
void HoverboardPending::UseSkis(HeroController& hero) {
  if (Modules::statusGame != StatusGame::play || Modules::useBonus || Modules::totalSkis < 1) return;
  if (Modules::gameGuide == "YES" && Modules::stepGuide == 4) {
    Modules::stepGuide = 5;
    if (engine::GameObject* guide = Modules::panelGameGuide.get())
      if (engine::Transform* t = guide->transform().find("TextGuide"))
        if (auto* text = t->gameObject().getComponent<engine::Text>())
          text->text = AllLanguages::playBeginMove[Modules::indexLanguage];
    Modules::gameGuide = "NO";
    ModulesSave::SaveGameGuide();
    hero.callLater("RemoveGuide", 1.f);
    return;
  }
  PendingCall::Once("HeroController.UseSkis");
}

void HoverboardPending::PlaySparksSkis(engine::GameObject&, bool) { PendingCall::Once("PlaySparksSkis.PlayParticle"); }
