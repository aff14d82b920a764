/*
 * Builds the screens for racing online: the network dialog with its ranking and race tabs, the
 * room and opponent-search dialogs, and the panels shown during and after a race.
 * BuildOnlineDialogs creates one MessageNetwork and passes it through the tab and dialog builders,
 * which fill in its fields; rows and room buttons are left with it as templates.
 * BuildRaceRunScreens works on panels that already exist in Modules, skips those that are missing,
 * and moves the win/lose banner onto the result stage, so the banner has to be built before the
 * stage.
 */
#include "game/content/screens/OnlineScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/content/screens/DialogFrame.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/StackRows.h"
#include "game/effects/Gradient.h"
#include "game/effects/TextLoading.h"
#include "game/flow/PageMainGame.h"
#include "game/race/ButtonRoom.h"
#include "game/race/MessageFindOpponent.h"
#include "game/race/MessageNetwork.h"
#include "game/race/MessageResultOnline.h"
#include "game/race/MessageRoom.h"
#include "game/race/RunEffectViewEnemy.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using Colors = ScreenKit::Colors;

namespace {
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kInk = Color::rgb255(28, 34, 64);
const Color kWell{0, 0, 0, 0.25f};
// The tabs and fields take their widths from this one, for example kPanelW - 30 = 420 for a tab,
// so changing it moves them together. Some inner widths are plain numbers and would have to be
// adjusted by hand.
constexpr float kPanelW = 450;
// Used both for the row panel and for the stack that spaces the rows; the two must agree or rows
// would overlap or drift apart.
constexpr float kRowH = 50;

RoundedPanel* well(const char* name, Transform* parent, const ScreenKit::Place& at, float radius = 14) {
  RoundedPanel* p = ScreenKit::Panel(name, parent, at, kWell, radius);
  // Both ends of the face get the same colour, so the well is flat, without a shade from top to
  // bottom.
  p->top = p->bottom = kWell;
  p->borderWidth = 0;
  p->shadow.a = 0;
  return p;
}

engine::Text* outlined(const char* name, Transform* parent, const ScreenKit::Place& at, float size,
                       TextAnchor align = TextAnchor::MiddleCenter) {
  engine::Text* t = ScreenKit::Label(name, parent, at, size, kWhite, align);
  ScreenKit::Outline(*t, 1.5f);
  return t;
}

// "Loading" with its counting dots.
GameObject* loadingText(Transform* parent, const ScreenKit::Place& at) {
  // The component sits on the same object as the text it drives. The object is returned rather
  // than the text, so that a caller can switch both on and off together.
  engine::Text* t = outlined("loadingText", parent, at, 24);
  auto* dots = t->gameObject().addComponent<TextLoading>();
  dots->textLoading = t;
  return &t->gameObject();
}

// A one-line field with its placeholder, on a light well.
engine::TextInput* nameInput(const char* name, Transform* parent, const ScreenKit::Place& at, TextRef& placeholder) {
  // Gives back two things: the input as the result and its hint text through the placeholder
  // reference, so that the caller can store both.
  RoundedPanel* face = ScreenKit::Panel(name, parent, at, Color::rgb255(236, 240, 252), 14);
  face->borderWidth = 2;
  face->shadow.a = 0.3f;
  auto* input = face->gameObject().addComponent<engine::TextInput>();
  input->characterLimit = 24;
  // Leaves 14 at each side and 4 above and below: a field of 410 by 54 gets a text area of 382 by
  // 46.
  const ScreenKit::Place inner{{0.5f, 0.5f}, at.size - glm::vec2(28, 8), {0, 0}};
  engine::Text* text = ScreenKit::Label("Text", &face->transform(), inner, 24, kInk, TextAnchor::MiddleLeft);
  // The texts let presses through to the face, which carries the TextInput.
  text->raycastTarget = false;
  engine::Text* hint = ScreenKit::Label("Placeholder", &face->transform(), inner, 22, Color::rgb255(130, 138, 170),
                                        TextAnchor::MiddleLeft);
  hint->raycastTarget = false;
  input->textComponent = text;
  input->placeholder = hint;
  placeholder = hint;
  return input;
}

// A ranking row: rank, picture, name, score; "Own" marks the player's row.
GameObject* rankingTemplate() {
  GameObject* list = GameObject::createTemplate("listTempMultiPlayer");
  list->setLayer(engine::Layers::UI);
  list->addComponent<engine::RectTransform>()->stretch();
  // The height of 10 is just a start, since fitHeight leaves the real one to StackRows. Rows
  // follow each other at 50 + 4 = 54.
  GameObject* content = ScreenKit::Box("Content", &list->transform(), {{0.5f, 1}, {392, 10}, {0, 0}});
  auto* stack = content->addComponent<StackRows>();
  stack->rowHeight = kRowH;
  stack->spacing = 4;
  stack->fitHeight = true;
  // No pointers to the parts of a row are stored, so code that fills a copy has to find them by
  // these child names; treat the names as fixed.
  RoundedPanel* row = ScreenKit::Panel("Item", &content->transform(), {{0.5f, 1}, {392, kRowH}, {0, 0}}, kWhite, 12);
  row->borderWidth = 0;
  row->shadow.a = 0.2f;
  row->gloss = 0;
  // White, so that the colour each row gets shows as it is.
  row->top = row->bottom = kWhite;
  Transform* r = &row->transform();
  ScreenKit::Title("Index", r, {{0, 0.5f}, {46, 40}, {4, 0}}, 24, Colors::Gold());
  engine::Image* avatar = ScreenKit::Picture("Avatar", r, {{0, 0.5f}, {40, 40}, {54, 0}}, kWhite);
  avatar->sprite = *IconSprites::Get(Icon::Hero);
  ScreenKit::Label("Name", r, {{0, 0.5f}, {190, 40}, {102, 0}}, 22, kInk, TextAnchor::MiddleLeft);
  ScreenKit::Label("Score", r, {{1, 0.5f}, {96, 40}, {-34, 0}}, 22, kInk, TextAnchor::MiddleRight);
  // Off in the template, so a row shows the mark only if it is switched on for it.
  ScreenKit::IconImage("Own", r, {{1, 0.5f}, {26, 26}, {-4, 0}}, Icon::Check)->gameObject().setActive(false);
  return list;
}
}  // namespace

namespace {

struct Tabs {
  engine::Button* ranking;
  engine::Button* race;
};

Tabs tabs(Transform* panel, MessageNetwork& net) {
  // KitButton takes icons by address, hence the local variables.
  Icon trophy = Icon::Trophy, online = Icon::Online;
  // The buttons are 196 wide with centres 204 apart, which leaves a gap of 8 between them.
  engine::Button* ranking = ScreenKit::KitButton("ButtonRanking", panel, {{0.5f, 1}, {196, 56}, {-102, -44}},
                                                 Colors::Side(), "", 24, &trophy);
  ranking->onClick.addMethod(&net, "ButtonRanking");
  net.textTabRanking = ScreenKit::Caption(*ranking);
  net.tabRanking = &ranking->gameObject();
  engine::Button* race =
      ScreenKit::KitButton("ButtonNetwork", panel, {{0.5f, 1}, {196, 56}, {102, -44}}, Colors::Side(), "", 24, &online);
  race->onClick.addMethod(&net, "ButtonNetwork");
  net.textTabRace = ScreenKit::Caption(*race);
  net.tabRace = &race->gameObject();
  return {ranking, race};
}

void rankingTab(Transform* panel, MessageNetwork& net) {
  GameObject* tab = ScreenKit::Box("panelRanking", panel, {{0.5f, 1}, {kPanelW - 30, 570}, {0, -112}});
  net.panelRanking = tab;
  RoundedPanel* frame = well("Frame", &tab->transform(), {{0.5f, 0.5f}, {kPanelW - 30, 570}, {0, 0}});
  GameObject* view = ScreenKit::Box("contentFullB", &frame->transform(), {{0.5f, 0.5f}, {404, 552}, {0, 0}});
  view->addComponent<engine::RectMask>();
  auto* scroll = view->addComponent<engine::ScrollList>();
  // The view is clipping area and scroll viewport at once. No list exists yet, so the viewport is
  // all that can be set here.
  scroll->viewport = view->getComponent<engine::RectTransform>();
  // The list catches drags across its whole height, rows or not.
  view->addComponent<engine::Image>()->color = Color{0, 0, 0, 0};
  net.contentFullB = view;
  // Starts hidden. The loading and status texts below are children of the frame, not of this view,
  // so they can show while the list is off.
  view->setActive(false);
  net.loadingTextB = loadingText(&frame->transform(), {{0.5f, 0.5f}, {380, 40}, {0, 0}});
  net.textStatusRanking = outlined("textStatusRanking", &frame->transform(), {{0.5f, 0.5f}, {380, 80}, {0, 0}}, 22);
  net.textStatusRanking->wrap = true;
  net.listTempMultiPlayer = rankingTemplate();
}

void raceTab(Transform* panel, MessageNetwork& net) {
  // Same place and size as panelRanking, so one tab can replace the other without anything moving.
  GameObject* tab = ScreenKit::Box("panelNetwork", panel, {{0.5f, 1}, {kPanelW - 30, 570}, {0, -112}});
  net.panelNetwork = tab;
  Transform* t = &tab->transform();
  net.inputNamePlay = nameInput("inputNamePlay", t, {{0.5f, 1}, {kPanelW - 40, 54}, {0, 0}}, net.placeholderPlay);
  net.inputNameRoom = nameInput("inputNameRoom", t, {{0, 1}, {226, 54}, {5, -64}}, net.placeholderRoom);
  Icon plus = Icon::Plus, play = Icon::Play;
  // The name field of 226 and this button of 178 share a line of 420: with 5 free at each end, 6
  // remain between them.
  engine::Button* create =
      ScreenKit::KitButton("ButtonCreateRoom", t, {{1, 1}, {178, 54}, {-5, -64}}, Colors::Go(), "", 20, &plus);
  create->onClick.addMethod(&net, "ButtonCreateRoom");
  net.textCreateRoom = ScreenKit::Caption(*create);
  engine::Button* quick = ScreenKit::KitButton("ButtonJoinRandom", t, {{0.5f, 1}, {kPanelW - 40, 66}, {0, -130}},
                                               Colors::Video(), "", 28, &play);
  quick->onClick.addMethod(&net, "ButtonJoinRandom");
  net.textJoinRandom = ScreenKit::Caption(*quick);
  net.textOpenRooms = ScreenKit::Title("textOpenRooms", t, {{0.5f, 1}, {300, 34}, {0, -206}}, 24, Colors::Gold());
  // Fills the tab to its foot: 244 + 326 = 570, the height of the tab. Anything made taller above
  // has to be taken off here.
  RoundedPanel* frame = well("Frame", t, {{0.5f, 1}, {kPanelW - 30, 326}, {0, -244}});
  GameObject* full = ScreenKit::Box("contentFullA", &frame->transform(), {{0.5f, 0.5f}, {400, 310}, {0, 0}});
  net.contentFullA = full;
  // Unlike in the ranking tab, the status text is a child of the hidden box, so it shows only
  // while contentFullA is on. The loading text is outside it.
  full->setActive(false);
  GameObject* list = ScreenKit::Box("contentListRoom", &full->transform(), {{0.5f, 1}, {380, 300}, {0, -4}});
  auto* stack = list->addComponent<StackRows>();
  // Must equal the height of the room entry below. The list of 300 has room for five rows, 5 * 52
  // + 4 * 6 = 284; a sixth would need 342.
  stack->rowHeight = 52;
  stack->spacing = 6;
  net.contentListRoom = list;
  net.textStatusRace = outlined("textStatusRace", &full->transform(), {{0.5f, 0.5f}, {380, 90}, {0, 0}}, 22);
  net.textStatusRace->wrap = true;
  net.loadingTextA = loadingText(&frame->transform(), {{0.5f, 0.5f}, {380, 40}, {0, 0}});
  // An open room: its name on a button that joins it.
  GameObject* entry = GameObject::createTemplate("ButtonRoom");
  entry->setLayer(engine::Layers::UI);
  entry->addComponent<engine::RectTransform>()->place({0.5f, 1}, {380, 52});
  Icon online = Icon::Online;
  engine::Button* b = ScreenKit::KitButton("Face", &entry->transform(), {{0.5f, 0.5f}, {380, 52}, {0, 0}},
                                           Colors::Side(), "", 24, &online);
  engine::Text* name = ScreenKit::Caption(*b);
  // Renames the caption's object so that the room's name can be found on a copy as the child
  // "Name".
  name->gameObject().setName("Name");
  // The entry has its own ButtonRoom and the click is bound to that, not to net, so a press is
  // handled by the room it belongs to.
  auto* room = entry->addComponent<ButtonRoom>();
  b->onClick.addMethod(room, "ClickButton");
  net.roomTemplate = entry;
}

void quickMessage(Transform* panel, MessageNetwork& net) {
  // Lies over the lower part of the tabs, so it has to be built after them: children are drawn in
  // order.
  RoundedPanel* box = ScreenKit::Panel("quickMessageBox", panel, {{0.5f, 0}, {kPanelW - 60, 70}, {0, 24}},
                                       Color::rgb255(20, 24, 44), 18);
  box->gloss = 0;
  net.quickMessageBox = &box->gameObject();
  net.textContentMessage =
      outlined("textContentMessage", &box->transform(), {{0.5f, 0.5f}, {kPanelW - 90, 60}, {0, 0}}, 22);
  net.textContentMessage->wrap = true;
  box->gameObject().setActive(false);
}

// Two players facing each other: the room dialog's and the search's heart.
struct Versus {
  engine::Image* me;
  engine::Image* enemy;
  engine::Text* nameMe;
  engine::Text* nameEnemy;
};

Versus versus(Transform* panel, float y) {
  // The loop fills all four pointers. Side 0 is the player, at x -96 in the Go colour; side 1 is
  // the opponent, at +96 in the Stop colour. The conditional expressions at the end of the loop
  // choose which field is assigned.
  Versus v{};
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -96.f : 96.f;
    RoundedPanel* card = ScreenKit::Panel(side == 0 ? "CardMe" : "CardEnemy", panel, {{0.5f, 1}, {150, 180}, {x, y}},
                                          side == 0 ? Colors::Go() : Colors::Stop(), 18);
    engine::Image* avatar = ScreenKit::Picture("Avatar", &card->transform(), {{0.5f, 1}, {104, 104}, {0, -12}}, kWhite);
    avatar->sprite = *IconSprites::Get(Icon::Hero);
    engine::Text* name = outlined("Name", &card->transform(), {{0.5f, 0}, {140, 44}, {0, 10}}, 22);
    (side == 0 ? v.me : v.enemy) = avatar;
    (side == 0 ? v.nameMe : v.nameEnemy) = name;
  }
  // The cards are 150 wide and their inner edges 42 apart, so this box of 60 reaches over both; it
  // is created after them to be drawn on top.
  ScreenKit::Title("VS", panel, {{0.5f, 1}, {60, 60}, {0, y - 60}}, 40, Colors::Gold());
  return v;
}

void roomDialog(Transform* dialogs, PageMainGame& page, MessageNetwork& net) {
  DialogFrame f = DialogFrame::Build(dialogs, "roomBox", {400, 470}, false);
  auto* room = f.root->addComponent<MessageRoom>();
  room->textTitleMessage = f.title;
  Versus v = versus(f.panel, -50);
  // The player's own avatar is not handed over, so on this dialog it stays the hero picture set by
  // versus.
  room->namePlayer = v.nameMe;
  room->nameCompetitor = v.nameEnemy;
  room->avatarCompetitor = v.enemy;
  room->iconWaiting = IconSprites::Get(Icon::Online);
  room->textCount = ScreenKit::Title("textCount", f.panel, {{0.5f, 1}, {340, 40}, {0, -240}}, 28, kWhite);
  Icon play = Icon::Play, close = Icon::Close;
  engine::Button* start =
      ScreenKit::KitButton("ButtonStart", f.panel, {{0.5f, 1}, {340, 66}, {0, -292}}, Colors::Go(), "", 30, &play);
  start->onClick.addMethod(room, "ButtonStart");
  // Start and kick are kept as buttons as well as captions, so MessageRoom can act on the buttons
  // themselves; for leaving it gets just the caption.
  room->butStart = start;
  room->textStart = ScreenKit::Caption(*start);
  engine::Button* kick =
      ScreenKit::KitButton("ButtonKick", f.panel, {{0.5f, 1}, {164, 56}, {-88, -372}}, Colors::Stop(), "", 24, &close);
  kick->onClick.addMethod(room, "ButtonKick");
  room->butKick = kick;
  room->textKick = ScreenKit::Caption(*kick);
  engine::Button* leave =
      ScreenKit::KitButton("ButtonClose", f.panel, {{0.5f, 1}, {164, 56}, {88, -372}}, Colors::Side(), "", 24);
  leave->onClick.addMethod(room, "ButtonClose");
  room->textLeave = ScreenKit::Caption(*leave);
  KeyboardFocus::On(*f.root, {start, kick, leave});
  // The page and net both keep this root, so the two pointers have to be set together.
  page.roomBox = f.root;
  net.roomBox = f.root;
}

void findDialog(Transform* dialogs, PageMainGame& page, MessageNetwork& net) {
  DialogFrame f = DialogFrame::Build(dialogs, "findOpponentsBox", {400, 470}, false);
  auto* find = f.root->addComponent<MessageFindOpponent>();
  find->textTitle = f.title;
  Versus v = versus(f.panel, -50);
  find->myAvatar = v.me;
  find->enemyAvatar = v.enemy;
  find->nameMe = v.nameMe;
  find->nameEnemy = v.nameEnemy;
  find->textStatus = outlined("textStatus", f.panel, {{0.5f, 1}, {360, 36}, {0, -240}}, 24);
  find->iconLoading = loadingText(f.panel, {{0.5f, 1}, {200, 60}, {0, -284}});
  // originText is set before CallStart, so that the dots start from the new text and not from the
  // component's former one.
  if (auto* dots = find->iconLoading->getComponent<TextLoading>()) {
    dots->originText = "";
    dots->CallStart();
  }
  // Shares its spot with the loading dots (centres 316 and 314 below the top), so only one of the
  // two reads well at a time.
  find->numLoading = ScreenKit::Title("numLoading", f.panel, {{0.5f, 1}, {120, 80}, {0, -276}}, 72, Colors::Gold());
  engine::Button* leave =
      ScreenKit::KitButton("ButtonClose", f.panel, {{0.5f, 1}, {220, 56}, {0, -376}}, Colors::Side(), "", 24);
  leave->onClick.addMethod(find, "ButtonCloseBox");
  find->textLeave = ScreenKit::Caption(*leave);
  KeyboardFocus::On(*f.root, {leave});
  page.findOpponentsBox = f.root;
  net.findOpponentBox = f.root;
}

}  // namespace

void BuildOnlineDialogs(Transform* dialogs, PageMainGame& page) {
  // Sets the shared stand-by avatar only while it is null, so a picture put there earlier is kept.
  if (!Modules::iconAvatarNull) Modules::iconAvatarNull = IconSprites::Get(Icon::Hero);
  DialogFrame f = DialogFrame::Build(dialogs, "networkBox", {kPanelW, 720}, true);
  auto* net = f.root->addComponent<MessageNetwork>();
  net->textTitle = f.title;
  f.close->onClick.addMethod(net, "ButtonCloseBox");
  // No keyboard focus here: the keys type the names.
  tabs(f.panel, *net);
  rankingTab(f.panel, *net);
  raceTab(f.panel, *net);
  quickMessage(f.panel, *net);
  // Runs when the tabs and the quick message have set their text fields. net's roomBox and
  // findOpponentBox are assigned only after this call, so it cannot count on them.
  net->UpdateLanguages();
  page.networkBox = f.root;
  // Opened over the online dialog, so built after it.
  roomDialog(dialogs, page, *net);
  findDialog(dialogs, page, *net);
}

// --- in the run ---------------------------------------------------------------

namespace {

// Top right of the run, where the rival panel sits in an ordinary run.
void opponentView(GameObject& panel) {
  panel.setLayer(engine::Layers::UI);
  // The panel arrives without a RectTransform, so one is added here. It hangs from the top right
  // corner, 12 in and 124 down.
  panel.addComponent<engine::RectTransform>()->place({1, 1}, {138, 196}, {-12, -124});
  auto* frame = panel.addComponent<RoundedPanel>();
  frame->Paint(Colors::Panel());
  frame->radius = 14;
  Transform* t = &panel.transform();
  auto* view = panel.addComponent<RunEffectViewEnemy>();
  // The 60 x 80 frame shown twice as large.
  GameObject* live = ScreenKit::Box("ImageCheck", t, {{0.5f, 1}, {120, 160}, {0, -8}});
  view->imageCheck = live->addComponent<engine::RawImage>();
  view->imageLoading = loadingText(t, {{0.5f, 1}, {120, 40}, {0, -70}});
  // The negative offsets let the picture stick out 10 past the lower left corner of the frame.
  engine::Image* avatar = ScreenKit::Picture("Avatar", t, {{0, 0}, {44, 44}, {-10, -10}}, kWhite);
  view->avatarEnemy = avatar;
  // The badge is created before the message and around the same centre, so the message is drawn on
  // it. Both start hidden.
  RoundedPanel* badge = ScreenKit::Panel("Badge", t, {{0.5f, 0.5f}, {134, 110}, {0, 8}}, Color{0, 0, 0, 0.55f}, 16);
  badge->borderWidth = 0;
  view->resultBadge = &badge->gameObject();
  badge->gameObject().setActive(false);
  engine::Text* message = ScreenKit::Title("textMessage", t, {{0.5f, 0.5f}, {130, 100}, {0, 8}}, 36, kWhite);
  message->wrap = true;
  view->textMessage = message;
  message->gameObject().setActive(false);
}

void banner(GameObject& panel) {
  panel.setLayer(engine::Layers::UI);
  // The three lines fill the height from the top: headline to 110, title from 112 to 162, bonus
  // from 164 to 210, within 240.
  panel.addComponent<engine::RectTransform>()->place({0.5f, 1}, {460, 240}, {0, -90});
  auto* b = panel.addComponent<WinLoseBanner>();
  Transform* t = &panel.transform();
  engine::Text* head = ScreenKit::Title("Headline", t, {{0.5f, 1}, {460, 110}, {0, 0}}, 84, kWhite);
  auto* gradient = head->gameObject().addComponent<Gradient>();
  gradient->StartColor = Color::rgb255(255, 255, 210);
  gradient->EndColor = Color::rgb255(0, 255, 0);
  b->headline = head;
  b->textTitle = ScreenKit::Title("Title", t, {{0.5f, 1}, {420, 50}, {0, -112}}, 36, Colors::Gold());
  b->textBonus = ScreenKit::Title("Bonus", t, {{0.5f, 1}, {420, 46}, {0, -164}}, 32, kWhite);
}

void resultStage(GameObject& stage, GameObject& box, GameObject* bannerPanel) {
  stage.setLayer(engine::Layers::UI);
  stage.addComponent<engine::RectTransform>()->stretch();
  auto* colors = stage.addComponent<ColorBGWinLose>();
  engine::Image* back =
      ScreenKit::Picture("Background", &stage.transform(), {{0.5f, 0.5f}, {480, 800}, {0, 0}}, kWhite);
  // Replaces the 480 by 800 given above, so the background follows the size of the stage.
  back->gameObject().getComponent<engine::RectTransform>()->stretch();
  back->color.a = 0.6f;
  colors->matBackground = back;
  RoundedPanel* glow = ScreenKit::Panel("Glow", &stage.transform(), {{0.5f, 1}, {470, 250}, {0, -80}}, kWhite, 40);
  glow->borderWidth = 0;
  glow->gloss = 0;
  glow->top = Color{1, 1, 1, 0.45f};
  glow->bottom = Color{1, 1, 1, 0.1f};
  // The line starts at 330 below the top, which is where the glow ends: 80 + 250.
  auto* glowImage = ScreenKit::Picture("GlowLine", &stage.transform(), {{0.5f, 1}, {470, 6}, {0, -330}}, kWhite);
  colors->matGlow = glowImage;
  // Must follow the assignment of both images, since these are what the component has been given
  // to colour.
  colors->SetColor(true);
  // Drawn in child order: the banner over the light, the box over all.
  if (bannerPanel) bannerPanel->transform().setParent(&stage.transform(), false);
  // Moves the box to the last place and relies on it already being a child of stage. With the box,
  // the background, the glow, its line and the banner there are 5 children, so it goes to index 4.
  box.transform().setSiblingIndex(stage.transform().childCount() - 1);
  box.setLayer(engine::Layers::UI);
  box.addComponent<engine::RectTransform>()->stretch();
  auto* dialog = box.addComponent<MessageResultOnline>();
  RoundedPanel* panel =
      ScreenKit::Panel("Panel", &box.transform(), {{0.5f, 0}, {380, 300}, {0, 110}}, Colors::Panel(), 26);
  // Set 26 above the panel's top edge; at 56 high, the remaining 30 lie over the panel.
  RoundedPanel* ribbon =
      ScreenKit::Panel("Ribbon", &panel->transform(), {{0.5f, 1}, {290, 56}, {0, 26}}, Colors::Gold(), 18);
  ribbon->gloss = 0.25f;
  dialog->textTitle =
      ScreenKit::Title("textTitle", &ribbon->transform(), {{0.5f, 0.5f}, {262, 46}, {0, 2}}, 30, kWhite);
  dialog->textScore = ScreenKit::Title("textScore", &panel->transform(), {{0.5f, 1}, {340, 50}, {0, -56}}, 34, kWhite);
  Icon coin = Icon::Coin;
  ScreenKit::IconImage("IconCoin", &panel->transform(), {{0.5f, 1}, {40, 40}, {-110, -120}}, coin);
  dialog->textCoins =
      ScreenKit::Title("textCoins", &panel->transform(), {{0.5f, 1}, {260, 46}, {20, -116}}, 32, Colors::Gold());
  Icon check = Icon::Check;
  engine::Button* okay = ScreenKit::KitButton("ButtonOkay", &panel->transform(), {{0.5f, 0}, {260, 76}, {0, 26}},
                                              Colors::Go(), "", 32, &check);
  okay->onClick.addMethod(dialog, "ButtonOkayClick");
  dialog->textButOkay = ScreenKit::Caption(*okay);
  KeyboardFocus::On(box, {okay});
  // Called after the title and button texts are assigned, so that the wording has somewhere to go.
  dialog->UpdateLanguages();
}

}  // namespace

void BuildRaceRunScreens() {
  if (GameObject* view = Modules::panelViewEnemy.get()) opponentView(*view);
  // Gives the banner its RectTransform and texts before resultStage takes it over as a child.
  if (GameObject* panel = Modules::panelTextEffectWinLose.get()) banner(*panel);
  GameObject* stage = Modules::parentResultOnline.get();
  GameObject* box = Modules::resultOnlineBox.get();
  // Needs both stage and box; if either is missing, the banner stays under its old parent. The
  // banner itself may be null, which resultStage checks.
  if (stage && box) resultStage(*stage, *box, Modules::panelTextEffectWinLose.get());
  // Done last, so the stage starts hidden, and with it the box and the banner that now belong to
  // it. It is switched off even when there was no box to fill it.
  if (stage) stage->setActive(false);
}
