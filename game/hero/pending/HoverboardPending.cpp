#include "game/hero/pending/HoverboardPending.h"

#include "game/hero/pending/PendingCall.h"

void HoverboardPending::UseSkis(HeroController&) { PendingCall::Once("HeroController.UseSkis"); }

void HoverboardPending::PlaySparksSkis(engine::GameObject&, bool) { PendingCall::Once("PlaySparksSkis.PlayParticle"); }
