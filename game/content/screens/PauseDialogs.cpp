/*
 * Builds the pause dialog and the countdown that follows it, and stores both roots in the page.
 * The countdown comes first, because the dialog's MessagePauseGame holds its root and the same
 * number template that its MessageTimeCount uses. The three buttons call MessagePauseGame by
 * method name, and their captions are handed to it for its texts.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/DialogFrame.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/MenuDialogs.h"
#include "game/content/screens/ScreenKit.h"
#include "game/flow/MessagePauseGame.h"
#include "game/flow/MessageTimeCount.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/UpdateCountTime.h"

using engine::Color;
using engine::GameObject;
using Colors = ScreenKit::Colors;

namespace {
// The big number of the countdown, copied for each resume.
GameObject* counterTemplate() {
  // This is a template and not a child of the dialogs, so it has to be placed on the UI layer and
  // given its own size here.
  GameObject* t = GameObject::createTemplate("CountTime");
  t->setLayer(engine::Layers::UI);
  t->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {220, 200});
  auto* count = t->addComponent<UpdateCountTime>();
  count->myText = ScreenKit::Title("Number", &t->transform(), {{0.5f, 0.5f}, {220, 200}, {0, 0}}, 170, Colors::Gold());
  count->myText->bestFit = false;
  return t;
}

GameObject* buildCountdown(engine::Transform* dialogs) {
  GameObject* root = GameObject::create("mesCountTime", dialogs);
  root->setActive(false);
  root->setLayer(engine::Layers::UI);
  root->addComponent<engine::RectTransform>()->stretch();
  auto* timer = root->addComponent<MessageTimeCount>();
  timer->effectTimeShow = counterTemplate();
  timer->textStartIn = ScreenKit::Title("textStartIn", &root->transform(), {{0.5f, 0.5f}, {400, 50}, {0, 110}}, 36,
                                        Color::rgb255(255, 255, 255));
  return root;
}
}  // namespace

void BuildPauseDialogs(engine::Transform* dialogs, PageMainGame& page) {
  GameObject* countdown = buildCountdown(dialogs);
  page.mesCountTime = countdown;

  DialogFrame f = DialogFrame::Build(dialogs, "mesPauseGame", {360, 400}, false);
  auto* pause = f.root->addComponent<MessagePauseGame>();
  pause->countTimeResume = countdown;
  // Both components point to one template, so a change to its look reaches both.
  pause->effectCount = countdown->getComponent<MessageTimeCount>()->effectTimeShow;
  pause->textTitle = f.title;
  Icon play = Icon::Play, home = Icon::Home, gear = Icon::Settings;
  // The buttons are stacked from the top with gaps of 20: 70 + 84 + 20 = 174 for the second and
  // 174 + 68 + 20 = 262 for the third. Changing a height means moving those below it.
  engine::Button* resume =
      ScreenKit::KitButton("ButtonResume", f.panel, {{0.5f, 1}, {280, 84}, {0, -70}}, Colors::Go(), "", 34, &play);
  resume->onClick.addMethod(pause, "ButtonCloseClick");
  pause->textResume = ScreenKit::Caption(*resume);
  engine::Button* settings =
      ScreenKit::KitButton("ButtonSetting", f.panel, {{0.5f, 1}, {280, 68}, {0, -174}}, Colors::Side(), "", 28, &gear);
  settings->onClick.addMethod(pause, "ButtonSettingClick");
  pause->textSetting = ScreenKit::Caption(*settings);
  engine::Button* goHome =
      ScreenKit::KitButton("ButtonHome", f.panel, {{0.5f, 1}, {280, 68}, {0, -262}}, Colors::Video(), "", 28, &home);
  goHome->onClick.addMethod(pause, "ButtonHomeClick");
  pause->textGoHome = ScreenKit::Caption(*goHome);
  // Runs after the title and the three captions are assigned, since those are the texts it has to
  // work on.
  pause->UpdateLanguages();
  KeyboardFocus::On(*f.root, {resume, settings, goHome});
  page.mesPauseGame = f.root;
}
