#pragma once
// A picture with a Chinese and an English version.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

class LanguageImageComponent : public engine::Component {
 public:
  engine::Ref<engine::Image> mImage;
  SpriteRef ChineseSprite;
  SpriteRef EnglishSprite;

  void ChangLanguage(Language language);
};
