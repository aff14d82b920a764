/*
 * Builds the mission and challenge dialogs and gives their controllers pointers to the widgets
 * they later change. Frame lays out what both dialogs share and writes it into the OfferController
 * fields, then returns the content box. MissionContent or ChallengeContent fills that box and sets
 * the fields of its own controller. BuildMissionDialogs runs the pair for one controller after the
 * other, stores the dialog roots in the page, and calls the controllers' own methods last, when
 * the widget fields are set.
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
#include "game/content/screens/OfferIcons.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/flow/PageMainGame.h"
#include "game/missions/ChallengeController.h"
#include "game/missions/MissionsController.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using Colors = ScreenKit::Colors;

namespace {
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kCard = Color::rgb255(30, 48, 110);
const Color kPrize = Color::rgb255(150, 92, 18);
// The content box is 384 wide in a panel of 420, which leaves (420 - 384) / 2 = 18 on either side.
constexpr glm::vec2 kPanel{420, 590};
constexpr glm::vec2 kContent{384, 236};

engine::Image* Sprite(const char* name, Transform* parent, const ScreenKit::Place& at, const SpriteRef& sprite,
                      Color tint = kWhite) {
  // A null SpriteRef is skipped rather than dereferenced, so the image then stays as Picture made
  // it. Raycasts are off because these pictures are decoration and must not catch presses.
  engine::Image* image = ScreenKit::Picture(name, parent, at, tint);
  if (sprite) image->sprite = *sprite;
  image->raycastTarget = false;
  return image;
}

RoundedPanel* Card(const char* name, Transform* parent, const ScreenKit::Place& at, Color base) {
  RoundedPanel* card = ScreenKit::Panel(name, parent, at, base, 18);
  card->gloss = 0.12f;
  card->shadowOffset = {0, -4};
  return card;
}

// The parts both dialogs share: title, the line under it, the content area
// with the empty state in its place, the note, the one action button and
// the close button.
struct Parts {
  DialogFrame frame;
  // Transform of the same object as offer.parentContent, kept here so that the content builders
  // have a parent to hang their widgets on.
  Transform* content = nullptr;
};

Parts Frame(Transform* dialogs, const char* name, OfferController& offer) {
  Parts p{DialogFrame::Build(dialogs, name, kPanel, true), nullptr};
  Transform* panel = p.frame.panel;
  offer.messageBox = p.frame.root;
  offer.textTitle = p.frame.title;
  // Handlers are bound by name, and the compiler does not check the string: renaming the
  // controller's method means changing it here too.
  p.frame.close->onClick.addMethod(&offer, "ButtonCloseClick");
  offer.textInfo = ScreenKit::Title("textInfo", panel, {{0.5f, 1}, {360, 34}, {0, -40}}, 26, Colors::Gold());
  GameObject* content = ScreenKit::Box("parentContent", panel, {{0.5f, 1}, kContent, {0, -82}});
  offer.parentContent = content;
  p.content = &content->transform();
  // A child of the panel, not of parentContent, so that hiding the content box does not hide this
  // text with it.
  engine::Text* none = ScreenKit::Title("textNoContent", panel, {{0.5f, 1}, {360, 140}, {0, -130}}, 30, kWhite);
  none->wrap = true;
  offer.textNoContent = none;
  engine::Text* note = ScreenKit::Label("textNote", panel, {{0.5f, 0}, {372, 130}, {0, 112}}, 19, kWhite);
  note->wrap = true;
  note->minSize = 11;
  ScreenKit::Outline(*note, 1.5f);
  offer.textNote = note;
  // KitButton takes the icon by address, so the enum value needs a local variable to point at.
  Icon check = Icon::Check;
  engine::Button* apply =
      ScreenKit::KitButton("ButtonApplyCancel", panel, {{0.5f, 0}, {250, 66}, {0, 28}}, Colors::Go(), "", 28, &check);
  apply->onClick.addMethod(&offer, "ButtonApplyCancelClick");
  offer.textApplyCancel = ScreenKit::Caption(*apply);
  KeyboardFocus::On(*p.frame.root, {apply, p.frame.close});
  return p;
}

engine::Text* ProgressLine(Transform* parent, OfferController& offer, float y) {
  // The row is 52 high and the text takes its upper 26, which leaves the lower half free for a
  // bar.
  GameObject* row = ScreenKit::Box("parentProgress", parent, {{0.5f, 0}, {360, 52}, {0, y}});
  offer.parentProgress = row;
  engine::Text* text = ScreenKit::Label("textProgress", &row->transform(), {{0.5f, 1}, {360, 26}, {0, 0}}, 20, kWhite);
  ScreenKit::Outline(*text, 1.5f);
  offer.textProgress = text;
  return text;
}

// What to pick up (the token's item in its blue ring) and what it pays.
void MissionContent(Transform* content, MissionsController& missions) {
  // Two cards of 156, each 6 in from its edge, leave 384 - 2 * 162 = 60 in the middle, enough for
  // the arrow of 46.
  Transform* need = &Card("Require", content, {{0, 1}, {156, 170}, {6, 0}}, kCard)->transform();
  // Ring and icon share a centre: 8 + 118 / 2 = 67 and 27 + 80 / 2 = 67 below the card's top.
  // Change one size and its offset has to follow.
  Sprite("Ring", need, {{0.5f, 1}, {118, 118}, {0, -8}}, ScreenSprites::Ring(), Color::rgb255(80, 170, 255));
  missions.iconRequire = Sprite("iconRequire", need, {{0.5f, 1}, {80, 80}, {0, -27}}, OfferIcons::Mission(0));
  missions.numRequire = ScreenKit::Title("numRequire", need, {{0.5f, 0}, {140, 40}, {0, 8}}, 34, kWhite);
  engine::Image* arrow = ScreenKit::IconImage("Arrow", content, {{0.5f, 1}, {46, 46}, {0, -62}}, Icon::Play);
  arrow->color = Colors::Gold();
  Transform* prize = &Card("Reward", content, {{1, 1}, {156, 170}, {-6, 0}}, kPrize)->transform();
  Sprite("Glow", prize, {{0.5f, 1}, {118, 118}, {0, -8}}, ScreenSprites::Disc(), Color{1, 0.86f, 0.35f, 0.45f});
  missions.iconResult = Sprite("iconResult", prize, {{0.5f, 1}, {80, 80}, {0, -27}}, OfferIcons::Rewards()[0]);
  missions.numResult = ScreenKit::Title("numResult", prize, {{0.5f, 0}, {140, 40}, {0, 8}}, 34, kWhite);
  ProgressLine(content, missions, 0);
  // Needs ProgressLine to have run first, because that call sets the parentProgress this bar hangs
  // under.
  RoundedPanel* bar = ScreenKit::Panel("Bar", &missions.parentProgress->transform(), {{0.5f, 0}, {320, 20}, {0, 2}},
                                       Color::rgb255(20, 28, 60), 10);
  bar->shadow.a = 0;
  // The fill is 8 smaller than the bar both ways, a rim of 4 all round. It grows from the left
  // through its fill amount, not its size, and starts at nothing.
  engine::Image* fill =
      ScreenKit::Picture("Fill", &bar->transform(), {{0.5f, 0.5f}, {312, 12}, {0, 0}}, Colors::Gold());
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillOrigin = engine::FillOrigin::Left;
  fill->setFillAmount(0);
  missions.progressFill = fill;
}

// The word as a row of letter tiles, and the prize under it.
void ChallengeContent(Transform* content, ChallengeController& challenge) {
  GameObject* letters = ScreenKit::Box("parentLetters", content, {{0.5f, 1}, {372, 70}, {0, -8}});
  challenge.parentLetters = letters;
  engine::Image* tile = Sprite("Tile", &letters->transform(), {{0.5f, 0.5f}, {56, 56}, {0, 0}}, OfferIcons::Tile(),
                               Color::rgb255(70, 92, 150));
  ScreenKit::Title("Letter", &tile->transform(), {{0.5f, 0.5f}, {50, 50}, {0, 1}}, 36, kWhite)->text = "A";
  // Distance from one tile to the next: 56 for the tile and 6 for the gap. Six steps make 6 * 62 =
  // 372, exactly the width of the letters box.
  challenge.tileStep = 62;
  Transform* prize = &Card("Reward", content, {{0.5f, 1}, {250, 96}, {0, -92}}, kPrize)->transform();
  Sprite("Glow", prize, {{0, 0.5f}, {86, 86}, {8, 0}}, ScreenSprites::Disc(), Color{1, 0.86f, 0.35f, 0.45f});
  challenge.iconResult = Sprite("iconResult", prize, {{0, 0.5f}, {66, 66}, {18, 0}}, OfferIcons::Rewards()[0]);
  challenge.numResult = ScreenKit::Title("numResult", prize, {{1, 0.5f}, {150, 50}, {-10, 0}}, 32, kWhite);
  ProgressLine(content, challenge, 0);
}
}  // namespace

void BuildMissionDialogs(Transform* dialogs, PageMainGame& page, MissionsController& missions,
                         ChallengeController& challenge) {
  Parts m = Frame(dialogs, "missionsBox", missions);
  MissionContent(m.content, missions);
  page.missionsBox = m.frame.root;
  Parts c = Frame(dialogs, "challengeBox", challenge);
  ChallengeContent(c.content, challenge);
  page.challengeBox = c.frame.root;
  // Captions from the start, so a dialog never opens blank.
  missions.UpdateLanguage();
  challenge.UpdateLanguage();
  // Both controllers start in the state their failed-load handler sets. It comes after the content
  // is built, so the widgets it may touch are there.
  missions.HandleFailLoad();
  challenge.HandleFailLoad();
}
