#include "game/localisation/AutoScaleUILabel.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void AutoScaleUILabel::started() {
  if (!myText) myText = gameObject().getComponent<engine::Text>();
  if (background && myText)
    if (auto* rect = myText->gameObject().getComponent<engine::RectTransform>())
      deltaWidth = background->sizeDelta.x - rect->sizeDelta.x;
}

void AutoScaleUILabel::frame() {
  if (!background || !myText) return;
  // Characters, not bytes: a Chinese caption widens as much as an English one of the same length.
  const float characters = static_cast<float>(engine::Utf8::decode(myText->text).size());
  background->sizeDelta.x = widthStart + characters * widthPerUnit;
  if (auto* rect = myText->gameObject().getComponent<engine::RectTransform>())
    rect->sizeDelta.x = background->sizeDelta.x - deltaWidth;
}
