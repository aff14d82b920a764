#pragma once
// Names of the two scenes, and the handles of the main scene's overlays kept
// from where they are built, so the parts that wire them together never look
// objects up by name.
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class ChangeHeightFog;

namespace scenes {
inline constexpr const char* Loading = "Loading";
inline constexpr const char* MainGame = "MainGame";
}  // namespace scenes

struct SceneRefs {
  // The main screen's menu layer, its in-run layer and the hero's stand.
  engine::Ref<engine::GameObject> containUIMenu, containUIPlay, parentCam;
  // The buy-keys dialog: the keys asked for, the keys owned, the way out.
  engine::Ref<engine::Text> textNeedKeys, textTotalKeySave;
  engine::Ref<engine::Button> buttonGiveUp;
  // The results page's buttons.
  engine::Ref<engine::Button> buttonPlayAgain, buttonShop;
  // The layer the dialogs are built in, over the overlays.
  engine::Ref<engine::GameObject> dialogs;
  // The fog of the flights, reset with the main screen and on landing.
  engine::Ref<ChangeHeightFog> heightFog;

  // The handles of the main scene built last; empty handles once it is gone.
  static SceneRefs& Main();
};
