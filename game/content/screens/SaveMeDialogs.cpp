/*
 * Builds two dialogs that are left hidden until other code shows them. BuildSaveMeDialogs finds or
 * makes a root for each, hides both, and then lets buildSaveMe and buildBuyKeys add the
 * controller, animator, backdrop and panel. Button clicks go to the controller on the same root,
 * and the finished roots are recorded in Modules. Texts take the language that
 * Modules::indexLanguage holds at build time, so a later change of language does not reach them
 * from here.
 */
#include "game/content/screens/SaveMeDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/DialogAnimator.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/RoundedPanel.h"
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
const Color kPill{0.04f, 0.06f, 0.18f, 0.7f};
const Color kTitle = Color::rgb255(255, 214, 64);
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kGo = ScreenKit::Colors::Go();
const Color kStop = ScreenKit::Colors::Stop();

GameObject* dialogRoot(GameObject& dialogs, const char* name) {
  engine::Transform* found = dialogs.transform().find(name);
  GameObject* root = found ? &found->gameObject() : GameObject::create(name, &dialogs.transform());
  root->setLayer(engine::Layers::UI);
  // A reused root that already has a RectTransform keeps its layout; only a missing one is added
  // and stretched.
  if (!root->getComponent<engine::RectTransform>()) root->addComponent<engine::RectTransform>()->stretch();
  return root;
}

// A key icon with a count beside it; returns the count.
engine::Text* keyCount(const char* name, engine::Transform* parent, const Place& at) {
  // Half the height as radius gives the pill fully round ends.
  RoundedPanel* pill = ScreenKit::Panel(name, parent, at, kPill, at.size.y / 2);
  // Panel has painted a gradient from the base colour; equal top and bottom make the face flat
  // again.
  pill->top = pill->bottom = kPill;
  pill->borderWidth = 2;
  pill->border = Color{1, 1, 1, 0.2f};
  // Zero alpha makes RoundedPanel leave the shadow out.
  pill->shadow.a = 0;
  ScreenKit::IconImage("IconKey", &pill->transform(), {{0, 0.5f}, {at.size.y + 4, at.size.y + 4}, {4, 0}}, Icon::Key);
  // For a 120 by 44 pill the text starts at 54, after the 48-wide icon, and is 60 wide, which
  // leaves 6 free at the right.
  return ScreenKit::Title("Count", &pill->transform(),
                          {{0, 0.5f}, {at.size.x - at.size.y - 16, at.size.y}, {at.size.y + 10, 0}}, at.size.y * 0.66f,
                          kWhite, engine::TextAnchor::MiddleLeft);
}

void buildSaveMe(GameObject& root) {
  auto* offer = root.addComponent<MessageSaveMe>();
  // The name must match the panel created below, which does not exist yet at this point.
  DialogAnimator::AddTo(root, "Panel");
  // A tap beside the panel lands here and changes nothing.
  engine::Image* dim = ScreenKit::Veil(&root.transform());
  // Veil has already put a Button on the backdrop; this only adds the handler.
  dim->gameObject().getComponent<engine::Button>()->onClick.addMethod(offer, "PanelOutsideClick");

  RoundedPanel* panel =
      ScreenKit::Panel("Panel", &root.transform(), {{0.5f, 0.5f}, {320, 370}, {0, 20}}, ScreenKit::Colors::Panel(), 26);
  engine::Transform* p = &panel->transform();
  offer->textSaveMe = ScreenKit::Title("TextSaveMe", p, {{0.5f, 1}, {280, 54}, {0, -22}}, 40, kTitle);
  offer->textSaveMe->text = AllLanguages::playSaveMe[Modules::indexLanguage];

  // The pale track and the filling ring share one place, so the ring uncovers the track as its
  // fill shrinks.
  const Place ring{{0.5f, 0.5f}, {176, 176}, {0, -8}};
  ScreenKit::Picture("RingBack", p, ring, Color{1, 1, 1, 0.18f})->sprite = *ScreenSprites::Ring();
  engine::Image* cooldown = ScreenKit::Picture("IconCooldown", p, ring, kTitle);
  cooldown->sprite = *ScreenSprites::Ring();
  cooldown->type = engine::ImageType::Filled;
  cooldown->fillMethod = engine::FillMethod::Radial360;
  cooldown->fillOrigin = engine::FillOrigin::Top;
  // The fill runs counter-clockwise from the top, so a shrinking amount opens the gap clockwise,
  // like a clock hand.
  cooldown->fillClockwise = false;
  offer->iconCooldown = cooldown;

  engine::Button* pay = ScreenKit::KitButton("ButtonSaveMe", p, {{0.5f, 0.5f}, {132, 132}, {0, -8}}, kGo, "", 36);
  // KitButton caps the radius at 22; half of 132 makes the face a circle.
  pay->gameObject().getComponent<RoundedPanel>()->radius = 66;
  pay->onClick.addMethod(offer, "ButtonSaveMeClick");
  ScreenKit::IconImage("IconKey", &pay->transform(), {{0.5f, 0.5f}, {54, 54}, {0, 24}}, Icon::Key);
  // Caption looks for a child called Text, so it has to be called before the rename; afterwards it
  // would return null.
  engine::Text* price = ScreenKit::Caption(*pay);
  price->gameObject().setName("TextKey");
  price->gameObject().getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {110, 44}, {0, -26});
  offer->textKey = price;
  KeyboardFocus::On(root, {pay});

  offer->totalTextKey = keyCount("TotalKeys", p, {{0.5f, 0}, {120, 44}, {0, 22}});
}

SaveMeDialogRefs buildBuyKeys(GameObject& root) {
  auto* buy = root.addComponent<MessageBuyKeys>();
  DialogAnimator::AddTo(root, "Panel");
  // No handler is added here, so a tap beside the panel just stops at the backdrop.
  ScreenKit::Veil(&root.transform());

  RoundedPanel* panel =
      ScreenKit::Panel("Panel", &root.transform(), {{0.5f, 0.5f}, {360, 330}, {0, 20}}, ScreenKit::Colors::Panel(), 26);
  engine::Transform* p = &panel->transform();
  SaveMeDialogRefs texts;
  texts.need = ScreenKit::Title("textNeedKeys", p, {{0.5f, 1}, {320, 50}, {0, -30}}, 34, kTitle);
  texts.need->text = AllLanguages::playKeyNeed[Modules::indexLanguage];
  texts.owned = keyCount("TotalKeys", p, {{0.5f, 0}, {140, 44}, {0, 186}});
  // The name the main game controller's text goes by replaces the Count given by keyCount.
  texts.owned->gameObject().setName("textTotalKeySave");

  const std::string apply = AllLanguages::menuApply2[Modules::indexLanguage];
  Icon play = Icon::Play;
  engine::Button* video = ScreenKit::KitButton("ButtonApply", p, {{0.5f, 0}, {280, 64}, {0, 104}},
                                               ScreenKit::Colors::Video(), apply, 26, &play);
  video->onClick.addMethod(buy, "ButtonApply");
  ScreenKit::Caption(*video)->gameObject().setName("textButApply");
  const std::string cancel = AllLanguages::menuCancel[Modules::indexLanguage];
  engine::Button* giveUp = ScreenKit::KitButton("ButtonCancel", p, {{0.5f, 0}, {280, 58}, {0, 30}}, kStop, cancel, 26);
  giveUp->onClick.addMethod(buy, "ButtonCancel");
  ScreenKit::Caption(*giveUp)->gameObject().setName("textButCancel");
  texts.giveUp = giveUp;
  KeyboardFocus::On(root, {video, giveUp});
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
