/*
 * Swaps an image's sprite by language, finding the image on first use; an unset sprite leaves the
 * current picture in place.
 */
#include "game/localisation/LanguageImageComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void LanguageImageComponent::ChangLanguage(Language language) {
  if (!mImage) mImage = gameObject().getComponent<engine::Image>();
  const SpriteRef& picture = language == Language::Chinese ? ChineseSprite : EnglishSprite;
  if (mImage && picture) mImage->sprite = *picture;
}
