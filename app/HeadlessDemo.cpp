/*
 * Watches two buttons and two pages every frame and acts on each once it has shown for `after`
 * seconds. Each has its own timer, kept by press() for the buttons and tapDue() for the pages; a
 * button is clicked once per showing, a page tapped again and again. The timers use unscaled time,
 * so they do not depend on the game's time scale.
 */
#include "app/HeadlessDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/flow/PageHighScore.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/state/Modules.h"

HeadlessDemo* HeadlessDemo::Install() {
  // A global flag, set before any frame of the demo runs; nothing here turns it off again.
  Modules::autoTapPlay = true;
  engine::GameObject* o = engine::GameObject::create("HeadlessDemo");
  engine::DontDestroyOnLoad(o);
  return o->addComponent<HeadlessDemo>();
}

void HeadlessDemo::frame() {
  const SceneRefs& refs = SceneRefs::Main();
  press(refs.buttonGiveUp, giveUpShown_);
  press(refs.buttonPlayAgain, playShown_);
  if (tapDue(Modules::containHighScore, highScoreShown_))
    if (engine::GameObject* cam = Modules::GetChildGameObject(Modules::containHighScore.get(), "MainCamera"))
      if (auto* page = cam->getComponent<PageHighScore>()) page->TapToContinue();
  if (tapDue(Modules::containOpenBox, boxShown_))
    if (engine::GameObject* cam = Modules::GetChildGameObject(Modules::containOpenBox.get(), "MainCamera"))
      if (auto* page = cam->getComponent<PageOpenMysteryBox>()) page->TapScene();
}

bool HeadlessDemo::tapDue(const engine::Ref<engine::GameObject>& container, float& shown) const {
  if (!container || !container->activeInHierarchy()) {
    shown = 0;
    return false;
  }
  // Taps again every `after` seconds: a box page takes one tap per box.
  shown += engine::Time::unscaledDeltaTime();
  // The timer restarts after each tap: with `after` at 2, an open page is tapped at about 2, 4 and
  // 6 seconds.
  if (shown < after) return false;
  shown = 0;
  return true;
}

void HeadlessDemo::press(const engine::Ref<engine::Button>& button, float& shown) const {
  engine::Button* b = button.get();
  if (!b || !b->isActiveAndEnabled() || !b->interactable()) {
    shown = 0;
    return;
  }
  // Already pressed in this showing. The test above has to come first, as it resets the -1 once
  // the button hides or is disabled and so allows the next press.
  if (shown < 0) return;
  shown += engine::Time::unscaledDeltaTime();
  if (shown < after) return;
  shown = -1;
  b->onClick.invoke();
}
