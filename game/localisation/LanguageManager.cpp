/*
 * Picks Chinese or English from the device language and hands the choice to the widgets. The first
 * instance that is not a template stores it in a static and survives scene loads. Creation does
 * not touch the widgets; they change when ChangLanguge runs.
 */
#include "game/localisation/LanguageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/localisation/LanguageImageComponent.h"
#include "game/localisation/LanguageTextComponent.h"

namespace {
bool chineseDevice() {
  using engine::platform::SystemLanguage;
  const SystemLanguage l = engine::platform::Platform::current().device().systemLanguage();
  return l == SystemLanguage::Chinese || l == SystemLanguage::ChineseSimplified ||
         l == SystemLanguage::ChineseTraditional;
}
}  // namespace

void LanguageManager::created() {
  // Has to come before the isLoad test, or a template could claim the flag and the real instance
  // would destroy itself.
  if (gameObject().isTemplate()) return;
  if (isLoad) {
    // A later scene's copy: the first one already decided.
    engine::Destroy(&gameObject());
    return;
  }
  isLoad = true;
  engine::DontDestroyOnLoad(&gameObject());
  mLanguage = chineseDevice() ? Language::Chinese : Language::English;
}

void LanguageManager::ChangLanguge() {
  for (const auto& o : engine::World::current().objects()) {
    if (o->isTemplate()) continue;
    for (auto* t : o->getComponents<LanguageTextComponent>()) t->ChangLanguage(mLanguage);
    for (auto* i : o->getComponents<LanguageImageComponent>()) i->ChangLanguage(mLanguage);
  }
}
