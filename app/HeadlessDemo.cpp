#include "app/HeadlessDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/state/Modules.h"

HeadlessDemo* HeadlessDemo::Install() {
  Modules::autoTapPlay = true;
  engine::GameObject* o = engine::GameObject::create("HeadlessDemo");
  engine::DontDestroyOnLoad(o);
  return o->addComponent<HeadlessDemo>();
}

void HeadlessDemo::frame() {
  const SceneRefs& refs = SceneRefs::Main();
  press(refs.buttonGiveUp, giveUpShown_);
  press(refs.buttonPlayAgain, playShown_);
}

void HeadlessDemo::press(const engine::Ref<engine::Button>& button, float& shown) const {
  engine::Button* b = button.get();
  if (!b || !b->isActiveAndEnabled() || !b->interactable()) {
    shown = 0;
    return;
  }
  if (shown < 0) return;
  shown += engine::Time::unscaledDeltaTime();
  if (shown < after) return;
  shown = -1;
  b->onClick.invoke();
}
