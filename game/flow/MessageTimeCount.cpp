/*
 * Starts the resume countdown by placing a copy of the counter template under this object. The
 * counting is left to the copy's UpdateCountTime; if there is no template, the time scale is
 * restored and the dialog hidden right here.
 */
#include "game/flow/MessageTimeCount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/flow/UpdateCountTime.h"
#include "game/localisation/AllLanguages.h"

const engine::MethodTable* MessageTimeCount::methods() const {
  static const auto table = engine::MethodTable::of<MessageTimeCount>({{"StartCount", &MessageTimeCount::StartCount}});
  return &table;
}

void MessageTimeCount::StartCount() {
  if (textStartIn) textStartIn->text = AllLanguages::playStartIn[Modules::indexLanguage];
  if (!effectTimeShow) {
    // Without a counter the run would stay frozen for good.
    engine::log("resume countdown has no counter: resuming at once");
    engine::Time::setTimeScale(1);
    gameObject().setActive(false);
    return;
  }
  engine::GameObject* counter = engine::Instantiate(*effectTimeShow, &transform());
  counter->transform().setLocalPosition(pointShow);
  if (auto* count = counter->getComponent<UpdateCountTime>()) {
    // The copy needs both values: this dialog as its parent and the number to count down from, 3
    // by default.
    count->parentMe = &gameObject();
    count->timeBegin = numberBegin;
  }
}
