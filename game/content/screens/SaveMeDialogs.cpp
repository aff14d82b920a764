#include "game/content/screens/SaveMeDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/DialogAnimator.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/flow/MessageBuyKeys.h"
#include "game/flow/MessageSaveMe.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

using engine::Color;
using engine::GameObject;
using Place = ScreenKit::Place;

namespace {
const Color kDim{0, 0, 0, 0.55f};
const Color kPanel = Color::rgb255(30, 46, 88);
const Color kTitle = Color::rgb255(255, 214, 64);
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kKey = Color::rgb255(80, 160, 255);
const Color kGo = Color::rgb255(58, 178, 92);
const Color kStop = Color::rgb255(200, 70, 60);

GameObject* dialogRoot(GameObject& dialogs, const char* name) {
  engine::Transform* found = dialogs.transform().find(name);
  GameObject* root = found ? &found->gameObject() : GameObject::create(name, &dialogs.transform());
  root->setLayer(engine::Layers::UI);
  if (!root->getComponent<engine::RectTransform>()) root->addComponent<engine::RectTransform>()->stretch();
  return root;
}

engine::Image* disc(const char* name, engine::Transform* parent, const Place& at, Color color) {
  engine::Image* image = ScreenKit::Picture(name, parent, at, color);
  image->sprite = *ScreenSprites::Disc();
  return image;
}

// A key icon with a count beside it; returns the count.
engine::Text* keyCount(const char* name, engine::Transform* parent, const Place& at) {
  GameObject* row = ScreenKit::Box(name, parent, at);
  disc("IconKey", &row->transform(), {{0, 0.5f}, {34, 34}, {0, 0}}, kKey);
  return ScreenKit::Label("Count", &row->transform(), {{0, 0.5f}, {at.size.x - 44, at.size.y}, {44, 0}}, 30, kWhite,
                          engine::TextAnchor::MiddleLeft);
}

void buildSaveMe(GameObject& root) {
  auto* offer = root.addComponent<MessageSaveMe>();
  DialogAnimator::AddTo(root, "Panel");
  // A tap beside the panel lands here and changes nothing.
  engine::Image* dim = ScreenKit::Picture("Backdrop", &root.transform(), {}, kDim);
  dim->gameObject().getComponent<engine::RectTransform>()->stretch();
  auto* outside = dim->gameObject().addComponent<engine::Button>();
  outside->pressedColor = outside->normalColor;
  outside->onClick.addMethod(offer, "PanelOutsideClick");

  engine::Image* panel = ScreenKit::Picture("Panel", &root.transform(), {{0.5f, 0.5f}, {320, 360}, {0, 20}}, kPanel);
  engine::Transform* p = &panel->transform();
  offer->textSaveMe = ScreenKit::Label("TextSaveMe", p, {{0.5f, 1}, {280, 54}, {0, -26}}, 40, kTitle);
  offer->textSaveMe->text = AllLanguages::playSaveMe[Modules::indexLanguage];

  const Place ring{{0.5f, 0.5f}, {176, 176}, {0, -8}};
  ScreenKit::Picture("RingBack", p, ring, Color{1, 1, 1, 0.18f})->sprite = *ScreenSprites::Ring();
  engine::Image* cooldown = ScreenKit::Picture("IconCooldown", p, ring, kTitle);
  cooldown->sprite = *ScreenSprites::Ring();
  cooldown->type = engine::ImageType::Filled;
  cooldown->fillMethod = engine::FillMethod::Radial360;
  cooldown->fillOrigin = engine::FillOrigin::Top;
  cooldown->fillClockwise = false;
  offer->iconCooldown = cooldown;

  engine::Image* face = disc("ButtonSaveMe", p, {{0.5f, 0.5f}, {132, 132}, {0, -8}}, kGo);
  auto* pay = face->gameObject().addComponent<engine::Button>();
  pay->onClick.addMethod(offer, "ButtonSaveMeClick");
  disc("IconKey", &face->transform(), {{0.5f, 0.5f}, {38, 38}, {0, 22}}, kKey);
  offer->textKey = ScreenKit::Label("TextKey", &face->transform(), {{0.5f, 0.5f}, {110, 44}, {0, -24}}, 36, kWhite);

  offer->totalTextKey = keyCount("TotalKeys", p, {{0.5f, 0}, {120, 44}, {0, 22}});
}

SaveMeDialogRefs buildBuyKeys(GameObject& root) {
  auto* buy = root.addComponent<MessageBuyKeys>();
  DialogAnimator::AddTo(root, "Panel");
  ScreenKit::Picture("Backdrop", &root.transform(), {}, kDim)->gameObject().getComponent<engine::RectTransform>()->stretch();

  engine::Image* panel = ScreenKit::Picture("Panel", &root.transform(), {{0.5f, 0.5f}, {340, 320}, {0, 20}}, kPanel);
  engine::Transform* p = &panel->transform();
  SaveMeDialogRefs texts;
  texts.need = ScreenKit::Label("textNeedKeys", p, {{0.5f, 1}, {300, 50}, {0, -36}}, 34, kTitle);
  texts.need->text = AllLanguages::playKeyNeed[Modules::indexLanguage];
  texts.owned = keyCount("TotalKeys", p, {{0.5f, 0}, {120, 44}, {0, 180}});
  texts.owned->gameObject().setName("textTotalKeySave");

  const std::string apply = AllLanguages::menuApply2[Modules::indexLanguage];
  engine::Button* video = ScreenKit::Button("ButtonApply", p, {{0.5f, 0}, {260, 58}, {0, 104}}, kGo, apply);
  video->onClick.addMethod(buy, "ButtonApply");
  ScreenKit::Caption(*video)->gameObject().setName("textButApply");
  const std::string cancel = AllLanguages::menuCancel[Modules::indexLanguage];
  engine::Button* giveUp = ScreenKit::Button("ButtonCancel", p, {{0.5f, 0}, {260, 58}, {0, 30}}, kStop, cancel);
  giveUp->onClick.addMethod(buy, "ButtonCancel");
  ScreenKit::Caption(*giveUp)->gameObject().setName("textButCancel");
  texts.giveUp = giveUp;
  return texts;
}
}  // namespace

SaveMeDialogRefs BuildSaveMeDialogs(GameObject& dialogs) {
  GameObject* saveMe = dialogRoot(dialogs, "mesSaveMeBox");
  GameObject* buyKeys = dialogRoot(dialogs, "mesNotEnoughKey");
  // Built while hidden, so nothing runs before the first crash.
  saveMe->setActive(false);
  buyKeys->setActive(false);
  buildSaveMe(*saveMe);
  const SaveMeDialogRefs refs = buildBuyKeys(*buyKeys);
  Modules::mesSaveMeBox = saveMe;
  Modules::mesNotEnoughKey = buyKeys;
  return refs;
}
