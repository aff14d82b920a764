/*
 * Builds the smaller dialogs of the main page: the key and hoverboard offers, the rate, share and
 * invite messages, and the exit question. The templates offer and small each hold one layout and
 * attach the dialog class they are given to the frame's root, filling its fields and binding its
 * buttons. BuildOfferDialogs calls them for the concrete classes and ties the two offers to the
 * page's counters.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/DialogFrame.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/MenuDialogs.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/flow/CooldownKey.h"
#include "game/flow/CooldownSkis.h"
#include "game/flow/ExitGameBox.h"
#include "game/flow/MessageInviteFB.h"
#include "game/flow/MessageRate.h"
#include "game/flow/MessageShareFB.h"
#include "game/flow/PageMainGame.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using Colors = ScreenKit::Colors;

namespace {
const Color kWhite = Color::rgb255(255, 255, 255);

engine::Text* note(Transform* panel, float width, float y, float height) {
  engine::Text* t = ScreenKit::Label("textNote", panel, {{0.5f, 1}, {width, height}, {0, y}}, 22, kWhite);
  t->wrap = true;
  t->minSize = 12;
  ScreenKit::Outline(*t, 1.5f);
  return t;
}

template <class Offer>
GameObject* offer(Transform* dialogs, const char* name, Icon icon, PageMainGame& page) {
  // Offer must have the fields set below, which the compiler checks, and the methods
  // ButtonCloseClick and ButtonViewAdsClick, which it does not, as they are given as strings.
  DialogFrame f = DialogFrame::Build(dialogs, name, {380, 420}, true);
  auto* o = f.root->addComponent<Offer>();
  o->messageBox = f.root;
  o->textTitle = f.title;
  f.close->onClick.addMethod(o, "ButtonCloseClick");
  ScreenKit::IconImage("Icon", f.panel, {{0.5f, 1}, {96, 96}, {0, -44}}, icon);
  o->textInfo = note(f.panel, 330, -146, 70);
  RoundedPanel* bar =
      ScreenKit::Panel("Progress", f.panel, {{0.5f, 1}, {300, 26}, {0, -228}}, Color::rgb255(20, 28, 60), 13);
  bar->shadow.a = 0;
  // The bar is 300 by 26 and the fill 292 by 18, so a rim of 4 shows all round.
  engine::Image* fill =
      ScreenKit::Picture("Fill", &bar->transform(), {{0.5f, 0.5f}, {292, 18}, {0, 0}}, Colors::Gold());
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillOrigin = engine::FillOrigin::Left;
  fill->setFillAmount(0);
  o->runProgress = fill;
  o->textStatus = ScreenKit::Label("textStatus", f.panel, {{0.5f, 1}, {300, 30}, {0, -262}}, 20, Colors::Gold());
  ScreenKit::Outline(*o->textStatus, 1.5f);
  Icon play = Icon::Play;
  engine::Button* watch =
      ScreenKit::KitButton("ButtonViewAds", f.panel, {{0.5f, 0}, {260, 70}, {0, 28}}, Colors::Video(), "", 28, &play);
  watch->onClick.addMethod(o, "ButtonViewAdsClick");
  o->textButton = ScreenKit::Caption(*watch);
  KeyboardFocus::On(*f.root, {watch, f.close});
  (void)page;
  return f.root;
}

template <class Dialog>
GameObject* small(Transform* dialogs, const char* name, const char* action) {
  // action is the name of a method of Dialog and is bound as a string, so a misspelt name still
  // compiles.
  DialogFrame f = DialogFrame::Build(dialogs, name, {380, 330}, true);
  auto* d = f.root->addComponent<Dialog>();
  d->textTitle = f.title;
  f.close->onClick.addMethod(d, "ButtonCloseClick");
  d->textNote = note(f.panel, 330, -60, 130);
  engine::Button* go = ScreenKit::KitButton("Button", f.panel, {{0.5f, 0}, {250, 66}, {0, 28}}, Colors::Go(), "", 28);
  go->onClick.addMethod(d, action);
  d->textButton = ScreenKit::Caption(*go);
  KeyboardFocus::On(*f.root, {go, f.close});
  // Comes after the title, note and button fields are set, so that the dialog has its widgets when
  // it is called.
  d->StartShowMessage();
  return f.root;
}

void exitBox(Transform* dialogs) {
  // Passes false where the dialogs that use f.close pass true: this one is left through its two
  // buttons, and f.close must not be used here.
  DialogFrame f = DialogFrame::Build(dialogs, "ExitGameBox", {380, 300}, false);
  auto* box = f.root->addComponent<ExitGameBox>();
  box->textTitle = f.title;
  box->textNote = note(f.panel, 330, -60, 100);
  engine::Button* quit =
      ScreenKit::KitButton("ButtonQuit", f.panel, {{0, 0}, {160, 64}, {24, 28}}, Colors::Stop(), "", 26);
  quit->onClick.addMethod(box, "QuitGame");
  box->textQuit = ScreenKit::Caption(*quit);
  engine::Button* stay =
      ScreenKit::KitButton("ButtonCancel", f.panel, {{1, 0}, {160, 64}, {-24, 28}}, Colors::Go(), "", 26);
  stay->onClick.addMethod(box, "HideExitGameBox");
  box->textCancel = ScreenKit::Caption(*stay);
  // Staying is listed before quitting, although the quit button stands on the left.
  KeyboardFocus::On(*f.root, {stay, quit});
}
}  // namespace

void BuildOfferDialogs(Transform* dialogs, PageMainGame& page) {
  page.getKeysBox = offer<CooldownKey>(dialogs, "getKeysBox", Icon::Key, page);
  // Copies the page's pointer as it is now, so the page's total texts must be built before this
  // function is called.
  page.getKeysBox->getComponent<CooldownKey>()->textNumMenu = page.textTotalKeys;
  page.getSkisBox = offer<CooldownSkis>(dialogs, "getSkisBox", Icon::Hoverboard, page);
  // Looks the component up as CooldownKey although CooldownSkis was added, which relies on
  // CooldownSkis deriving from it.
  auto* skis = page.getSkisBox->getComponent<CooldownKey>();
  skis->textNumMenu = page.textTotalSkis;
  // The hoverboard offer has no wait of its own (its bar never moves while
  // open): a full bar, so it reads "click to view" rather than an endless "please wait".
  skis->runProgress->setFillAmount(1);
  // The returned roots are not kept; these dialogs stay in the tree as children of dialogs, under
  // the names given here.
  small<MessageRate>(dialogs, "MessageRate", "ButtonRateClick");
  small<MessageShareFB>(dialogs, "MessageShareFB", "ButtonShareClick");
  small<MessageInviteFB>(dialogs, "MessageInviteFB", "ButtonInviteClick");
  exitBox(dialogs);
}
