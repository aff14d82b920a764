/*
 * Builds the settings dialog and the language list linked to it from ScreenKit widgets, and
 * connects them to MessageSetting and MessageListLanguage. A settings row is a strip made by row()
 * with its control on the right; captions and values are created without wording and stored in
 * fields of the dialog components. Controls call back through method names given as strings.
 * BuildSettingsDialogs fills the panel from top to bottom, adding the controls to one
 * KeyboardFocus list on the way, then builds the language list, which needs the settings root, and
 * finally calls StartShowMessage.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdShowView.h"
#include "game/content/screens/DialogFrame.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/MenuDialogs.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/StackRows.h"
#include "game/flow/ButtonLanguage.h"
#include "game/flow/MessageListLanguage.h"
#include "game/flow/MessageSetting.h"
#include "game/flow/PageMainGame.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using Place = ScreenKit::Place;
using Colors = ScreenKit::Colors;

namespace {
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kRow{0, 0, 0, 0.22f};
constexpr float kPanelW = 440;
constexpr float kRowH = 54;

// What a caller still needs from a finished strip: the caption goes into a MessageSetting field,
// and the body becomes the parent of the row's control.
struct Row {
  engine::Text* caption;
  Transform* body;
};

// One line of the dialog: a caption on the left, room for its control on the right.
Row row(Transform* panel, const char* name, int index) {
  // Strips hang from the top of the panel, row 0 at -58 and each next one 62 lower (54 high plus a
  // gap of 8), so row 7 sits at -492. A repeated index would put two rows on top of each other.
  RoundedPanel* strip =
      ScreenKit::Panel(name, panel, {{0.5f, 1}, {kPanelW - 36, kRowH}, {0, -58 - index * (kRowH + 8.f)}}, kRow, 14);
  // Panel gives a bordered, shadowed look; one colour for top and bottom, no border and no shadow
  // reduce it to a flat translucent strip.
  strip->top = strip->bottom = kRow;
  strip->borderWidth = 0;
  strip->shadow.a = 0;
  engine::Text* caption = ScreenKit::Label("Caption", &strip->transform(), {{0, 0.5f}, {200, kRowH - 6}, {12, 0}}, 19,
                                           kWhite, TextAnchor::MiddleLeft);
  // Captions differ in length between languages, so a long one may wrap and go down to size 10
  // within its 200 units.
  caption->wrap = true;
  caption->minSize = 10;
  ScreenKit::Outline(*caption, 1.5f);
  return {caption, &strip->transform()};
}

// A value shown on a button that changes it.
engine::Text* valueButton(const Row& r, MessageSetting& setting, const char* handler, KeyboardFocus& keys) {
  // The caption starts empty and is returned, so that the caller can store it in the field for
  // this value.
  engine::Button* b =
      ScreenKit::KitButton("Value", r.body, {{1, 0.5f}, {170, kRowH - 10}, {-6, 0}}, Colors::Side(), "", 22);
  // The handler is looked up by its name, so the compiler won't notice when a method of
  // MessageSetting is renamed and the string passed here is not.
  b->onClick.addMethod(&setting, handler);
  keys.controls.emplace_back(b);
  return ScreenKit::Caption(*b);
}

// The Slider component sits on the track's own object and gets two children, the fill and the
// handle, as its moving parts. Corner radii are half the heights, 8 for the 16-unit track and 17
// for the 34-unit knob, which rounds the track's ends and makes the knob a circle.
engine::Slider* slider(const Row& r, MessageSetting& setting) {
  RoundedPanel* track =
      ScreenKit::Panel("Slider", r.body, {{1, 0.5f}, {170, 16}, {-6, 0}}, Color::rgb255(20, 28, 60), 8);
  track->shadow.a = 0;
  track->borderWidth = 2;
  auto* s = track->gameObject().addComponent<engine::Slider>();
  GameObject* fill = ScreenKit::Full("Fill", &track->transform());
  auto* fillFace = fill->addComponent<RoundedPanel>();
  fillFace->Paint(Colors::Go());
  fillFace->radius = 8;
  fillFace->borderWidth = 0;
  fillFace->shadow.a = 0;
  s->fillRect = fill->getComponent<engine::RectTransform>();
  GameObject* handle = ScreenKit::Box("Handle", &track->transform(), {{0.5f, 0.5f}, {34, 34}, {0, 0}});
  auto* knob = handle->addComponent<RoundedPanel>();
  knob->Paint(Color::rgb255(240, 244, 255));
  knob->radius = 17;
  knob->shadowSoftness = 4;
  knob->shadowOffset = {0, -3};
  s->handleRect = handle->getComponent<engine::RectTransform>();
  s->onValueChanged.addMethod(&setting, "SliderSensitivity");
  return s;
}

// The store's extras under the panel (privacy policy, more games, the
// service mail), each only where the store channel shows it.
void storeRow(Transform* panel, MessageSetting& setting, KeyboardFocus& keys) {
  // The offset of -76 from the panel's bottom edge puts the 70-unit row wholly outside the panel,
  // with 6 units between them.
  GameObject* row = ScreenKit::Box("StoreRow", panel, {{0.5f, 0}, {kPanelW, 70}, {0, -76}});
  auto* view = row->addComponent<AdShowView>();
  Icon shield = Icon::Shield;
  // The policy button is 200 wide around -26 and the games button 40 wide around 104, so they
  // cover -126 to 74 and 84 to 124, with a gap of 10.
  engine::Button* policy = ScreenKit::KitButton("ButtonPrivacyPolicy", &row->transform(),
                                                {{0.5f, 1}, {200, 40}, {-26, -2}}, Colors::Side(), "", 18, &shield);
  policy->onClick.addMethod(view, "ButtonYsclClick");
  setting.textButtonPrivacyPolicy = ScreenKit::Caption(*policy);
  view->btnYscl = &policy->gameObject();
  engine::Button* more = ScreenKit::IconButton("ButtonMoreGames", &row->transform(), {{0.5f, 1}, {40, 40}, {104, -2}},
                                               Colors::Side(), Icon::Games);
  more->onClick.addMethod(view, "ButtonMoreClick");
  view->btnMore = &more->gameObject();
  engine::Text* mail = ScreenKit::Label("textMail", &row->transform(), {{0.5f, 0}, {kPanelW, 24}, {0, 2}}, 16, kWhite);
  ScreenKit::Outline(*mail, 1.5f);
  view->textMail = mail;
  keys.controls.emplace_back(policy);
  keys.controls.emplace_back(more);
}

GameObject* buildLanguageList(Transform* dialogs, GameObject& settings, PageMainGame& page) {
  DialogFrame f = DialogFrame::Build(dialogs, "listLanguageBox", {400, 700}, true);
  auto* list = f.root->addComponent<MessageListLanguage>();
  list->textTitle = f.title;
  list->settingBox = &settings;
  // Read once, here: page.mesPauseGame has to be set before the dialogs are built for the list to
  // get it.
  list->pauseBox = page.mesPauseGame;
  f.close->onClick.addMethod(list, "CloseListLanguage");
  GameObject* content = ScreenKit::Box("contentList", f.panel, {{0.5f, 1}, {340, 600}, {0, -52}});
  auto* stack = content->addComponent<StackRows>();
  stack->rowHeight = 50;
  stack->spacing = 5;
  list->contentList = content;
  // The focus starts with no controls of its own and is pointed at the content box, since the
  // language rows are not listed here.
  KeyboardFocus::On(*f.root, {}).collectFrom = content;
  // The row template: the flag, the language's own name, the whole row a button.
  engine::Button* item =
      ScreenKit::KitButton("Item", &content->transform(), {{0.5f, 1}, {340, 50}, {0, 0}}, Colors::Side(), "", 24);
  engine::Text* name = ScreenKit::Caption(*item);
  name->gameObject().setName("Name");
  name->display = false;
  name->alignment = TextAnchor::MiddleLeft;
  auto* nameRect = name->gameObject().getComponent<engine::RectTransform>();
  // The flag covers 14 to 68, so the name starts at 84 and, 240 wide, ends at 324 inside the
  // 340-unit row. The left pivot set next makes 84 the position of its left edge.
  nameRect->place({0, 0.5f}, {240, 44}, {84, 0});
  nameRect->pivot = {0, 0.5f};
  // The flag takes no presses itself, leaving them to the row, which is the button.
  ScreenKit::Picture("Avatar", &item->transform(), {{0, 0.5f}, {54, 36}, {14, 0}}, Color{1, 1, 1, 1})->raycastTarget =
      false;
  auto* choose = item->gameObject().addComponent<ButtonLanguage>();
  item->onClick.addMethod(choose, "ClickButton");
  return f.root;
}
}  // namespace

void BuildSettingsDialogs(Transform* dialogs, PageMainGame& page, GameObject* curvedWorld) {
  DialogFrame f = DialogFrame::Build(dialogs, "mesSetting", {kPanelW, 640}, true);
  auto* s = f.root->addComponent<MessageSetting>();
  s->textTitle = f.title;
  f.close->onClick.addMethod(s, "ButtonCloseMessage");

  Row language = row(f.panel, "RowLanguage", 0);
  s->textLanguage = language.caption;
  // The icon is a placeholder: passing one makes KitButton create the "Icon" child, which is
  // looked up below and kept as iconFlag. Without it the lookup would find no child.
  Icon none = Icon::Online;
  engine::Button* lang = ScreenKit::KitButton("Value", language.body, {{1, 0.5f}, {170, kRowH - 10}, {-6, 0}},
                                              Colors::Side(), "", 22, &none);
  lang->onClick.addMethod(s, "ButtonLanguageClick");
  // The language button opens the list and the other controls follow in the order they are
  // appended, so moving a row's code also changes its place in this list.
  KeyboardFocus& keys = KeyboardFocus::On(*f.root, {lang});
  s->valueLanguage = ScreenKit::Caption(*lang);
  s->iconFlag = lang->transform().find("Icon")->gameObject().getComponent<engine::Image>();
  // Flags are 3:2, here 42 by 28 and in the language list 54 by 36.
  s->iconFlag->gameObject().getComponent<engine::RectTransform>()->sizeDelta = {42, 28};

  Row music = row(f.panel, "RowMusic", 1);
  s->textBGMusic = music.caption;
  s->valueVolumeBG = valueButton(music, *s, "ButtonVolumeBGClick", keys);
  Row sounds = row(f.panel, "RowSounds", 2);
  s->textAGMusic = sounds.caption;
  s->valueVolumeAT = valueButton(sounds, *s, "ButtonVolumeATClick", keys);
  Row effects = row(f.panel, "RowEffects", 3);
  s->textLevelEffect = effects.caption;
  s->valueReducedEffect = valueButton(effects, *s, "ButtonReducedEffects", keys);
  Row sensitivity = row(f.panel, "RowSensitivity", 4);
  s->textSensitivity = sensitivity.caption;
  s->sliderSensitivity = slider(sensitivity, *s);
  keys.controls.emplace_back(s->sliderSensitivity.get());
  Row competitor = row(f.panel, "RowCompetitor", 5);
  s->textCompetitor = competitor.caption;
  s->valueCountryEnemy = valueButton(competitor, *s, "ButtonCountryEnemy", keys);
  Row curved = row(f.panel, "RowCurvedWorld", 6);
  s->textCurvedWorld = curved.caption;
  s->valueCurvedWorld = valueButton(curved, *s, "ButtonCurvedWorld", keys);
  s->curvedWorld = curvedWorld;
  // Shown, not changed here.
  Row sky = row(f.panel, "RowSkyEffect", 7);
  s->textSkyEffect = sky.caption;
  // A plain text stands where the other rows have a control, so this row adds nothing to the focus
  // list.
  s->valueSkyEffect = ScreenKit::Title("Value", sky.body, {{1, 0.5f}, {170, kRowH - 10}, {-6, 0}}, 22, Colors::Gold());

  engine::Button* quit =
      ScreenKit::KitButton("ButtonQuitGame", f.panel, {{0.5f, 0}, {260, 60}, {0, 30}}, Colors::Stop(), "", 26);
  quit->onClick.addMethod(s, "ButtonQuitGame");
  s->textButtonQuitGame = ScreenKit::Caption(*quit);
  keys.controls.emplace_back(quit);
  storeRow(f.panel, *s, keys);
  keys.controls.emplace_back(f.close);
  page.mesSetting = f.root;

  // The two dialogs refer to each other: the list takes the settings root when built, and the
  // settings get the list right after.
  GameObject* list = buildLanguageList(dialogs, *f.root, page);
  s->listLanguages = list;
  page.listLanguageBox = list;
  // Comes last, when the widget fields and the list are all assigned.
  s->StartShowMessage();
}
