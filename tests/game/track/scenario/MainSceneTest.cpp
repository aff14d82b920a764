// The shipped scenes as a player meets them, headless: the tutorial's hints
// on a fresh player's first run, the hoverboard sweeping up coins, the
// results page without its dead-end SHOP button, and the effects the scenes
// carry (the turning sky, the fog of the flights, the fence lamps, the
// counting dots of the loading screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TrackGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/track/TrackDataReader.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/effects/ChangeLightFence.h"
#include "game/effects/RotateSkyBox.h"
#include "game/effects/TextLoading.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/MoveToMagnet.h"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr std::uint64_t kSeed = 7;

void Frames(int n) { engine::Loop::runFrames(n, kFrame); }

// Returns what the condition says after the last frame, so a change in that very frame still
// counts. 300 frames are five seconds.
bool RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
  return done();
}

// Walks all live objects and asks each for its own components only, so nothing is found twice
// through a parent. Templates and objects about to be destroyed are left out. The pointers are
// good only as long as their objects live.
template <class T>
std::vector<T*> Everywhere() {
  std::vector<T*> out;
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy())
      for (T* c : o->getComponents<T>()) out.push_back(c);
  return out;
}

// Needs the guide's panel to exist already, so call it only after the run has started with the
// tutorial on. The tests check the result for null before they rely on a part being there.
engine::GameObject* GuidePart(const char* name) {
  return Modules::GetChildGameObject(Modules::panelGameGuide.get(), name);
}

// Its rectangle as laid out now, in screen pixels.
struct ScreenBox {
  glm::vec2 min, max;
};
ScreenBox OnScreen(engine::GameObject* widget) {
  // Corners 0 and 2 lie diagonally opposite, so their smaller and larger coordinates give the
  // whole box, whichever of the two comes first. The widget must have a RectTransform.
  const auto c = widget->getComponent<engine::RectTransform>()->screenCorners();
  return {glm::min(c[0], c[2]), glm::max(c[0], c[2])};
}

class MainScene : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a broken case does not leave its game running for the next
  // one.
  void TearDown() override { TrackGame::Stop(); }
};

TEST_F(MainScene, AFreshPlayerSeesTheSwipeLeftHintWithItsArrowOnTheFirstRun) {
  TrackGame::StartWithLoading(kSeed);
  ASSERT_EQ(Modules::gameGuide, "YES") << "a fresh store starts with the tutorial";
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  Frames(2);
  ASSERT_TRUE(Modules::panelGameGuide && Modules::panelGameGuide->activeInHierarchy());

  engine::GameObject* hint = GuidePart("TextGuide");
  ASSERT_NE(hint, nullptr);
  auto* text = hint->getComponent<engine::Text>();
  ASSERT_NE(text, nullptr) << "a hint one can read";
  EXPECT_TRUE(text->isActiveAndEnabled());
  // Compared through the language in use, so the case does not depend on which one the fresh store
  // picks.
  EXPECT_EQ(text->text, AllLanguages::playSwipeLeft[Modules::indexLanguage]);
  EXPECT_GE(text->fontSize, 30);
  EXPECT_GT(text->color.a, 0.9f);

  engine::GameObject* arrow = GuidePart("ArrowGuide");
  ASSERT_NE(arrow, nullptr);
  auto* picture = arrow->getComponent<engine::Image>();
  ASSERT_NE(picture, nullptr) << "an arrow one can see";
  EXPECT_TRUE(picture->isActiveAndEnabled());
  EXPECT_NE(picture->sprite.texture, nullptr);

  const glm::ivec2 screen = engine::Input::screenSize();
  // Both parts must be large enough to notice and lie wholly on the screen; a hint that is active
  // but laid out beyond an edge would pass all the checks above.
  for (engine::GameObject* part : {hint, arrow}) {
    const ScreenBox box = OnScreen(part);
    EXPECT_GT(box.max.x - box.min.x, 100) << part->name();
    EXPECT_GT(box.max.y - box.min.y, 40) << part->name();
    EXPECT_GE(box.min.x, 0) << part->name();
    EXPECT_LE(box.max.x, screen.x) << part->name();
    EXPECT_GE(box.min.y, 0) << part->name();
    EXPECT_LE(box.max.y, screen.y) << part->name();
  }

  engine::GameObject* icon = GuidePart("IconItemBuy");
  ASSERT_NE(icon, nullptr);
  auto* iconPicture = icon->getComponent<engine::Image>();
  ASSERT_NE(iconPicture, nullptr) << "the item button's pointer the tutorial switches on later";
  // The object is there but its picture is switched off, so the tutorial only has to enable it.
  EXPECT_FALSE(iconPicture->isEnabled());
}

// The swipe a hint asks for starts where the player looks: on the hint. None
// of it may catch the pointer, or the tutorial waits for ever.
TEST_F(MainScene, ASwipeThatStartsOnTheHintIsTheSwipeItAsksFor) {
  TrackGame::StartWithLoading(kSeed);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  ASSERT_TRUE(RunUntil([] { return Modules::panelGameGuide && Modules::panelGameGuide->activeInHierarchy(); }, 600));
  // The same text component shows one hint after the other, so it is fetched once and its words
  // tell how far the tutorial has come.
  auto* text = GuidePart("TextGuide")->getComponent<engine::Text>();
  ASSERT_EQ(text->text, AllLanguages::playSwipeLeft[Modules::indexLanguage]);

  // Press and drag get a frame each, so the game sees them apart. The release is only queued; the
  // first frame of the wait that follows delivers it. From a box between x = 100 and 300 the swipe
  // starts at 200 and, with dx = -150, ends at 50.
  auto swipeFrom = [](const char* part, float dx) {
    const ScreenBox box = OnScreen(GuidePart(part));
    const glm::vec2 from = (box.min + box.max) * 0.5f;
    engine::Input::pushPointerDown(from.x, from.y);
    Frames(1);
    engine::Input::pushPointerMove(from.x + dx, from.y);
    Frames(1);
    engine::Input::pushPointerUp(from.x + dx, from.y);
  };
  swipeFrom("ArrowGuide", -150);
  EXPECT_TRUE(RunUntil([&] { return text->text == AllLanguages::playSwipeRight[Modules::indexLanguage]; }, 300))
      << "a swipe left from the arrow is taken";
  // This one starts on the band behind the words, so both the arrow and the band are shown to let
  // the pointer through to the run.
  swipeFrom("GuideBand", 150);
  EXPECT_TRUE(RunUntil([&] { return text->text == AllLanguages::playSwipeUp[Modules::indexLanguage]; }, 300))
      << "a swipe right from the hint's band is taken";
}

// Every language has its own words for each hint the guide shows.
TEST(MainSceneTexts, EveryHintIsWrittenInEveryLanguage) {
  // Each hint needs text at all the indexes from 0 to 10; the index is printed to show which
  // language has the gap.
  for (const LanguageText* hint :
       {&AllLanguages::playSwipeLeft, &AllLanguages::playSwipeRight, &AllLanguages::playSwipeUp,
        &AllLanguages::playSwipeDown, &AllLanguages::playUseHoverboard, &AllLanguages::playBeginMove})
    for (int language = 0; language < 11; ++language) EXPECT_FALSE((*hint)[language].empty()) << language;
}

// A straight road with nothing on it, so the ride is all there is.
TrackData EmptyRoad() {
  // The name in "themes" has to match the key of the text handed over with it, as no file is read
  // for it here.
  return TrackDataReader::ReadTexts(R"({"values": {"numEditSpeed": 16}, "themes": ["road.json"]})",
                                    {{"road.json", R"({"name": "Road", "segments": [
      {"code": "R0"}, {"code": "R1"}, {"code": "R2"}, {"code": "R3"}],
    "sequence": ["R0", "R1", "R2", "R3"]})"}});
}

// A coin line as the track lays it: its picture the first child, revealed.
engine::GameObject* Coin(glm::vec3 at) {
  engine::GameObject* c = engine::GameObject::create("Coin");
  c->transform().setPosition(at);
  // Set before the first frame runs, so the coin counts as revealed from the start.
  c->addComponent<ItemInformation>()->startNow = true;
  c->addComponent<engine::BoxCollider>(glm::vec3(0.6f), glm::vec3(0), true);
  engine::GameObject::create("Mesh", &c->transform());
  return c;
}

void DoubleTap() {
  for (int i = 0; i < 2; ++i) {
    // Press and release are queued together and reach the game in one frame, which makes a tap
    // without any drag; the three frames keep the two taps apart.
    engine::Input::pushPointerDown(240, 400);
    engine::Input::pushPointerUp(240, 400);
    Frames(3);
  }
}

TEST_F(MainScene, RidingTheHoverboardSweepsUpTheCoinsJumpedOverInTheHerosLane) {
  // Static, so the road outlives the game that TearDown stops after this function has returned.
  static const TrackData road = EmptyRoad();
  TrackGame::StartOn(road, kSeed);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  DoubleTap();
  ASSERT_TRUE(Modules::useSkis) << "the double tap calls the board";
  // Half a second for the board to come out. The hero's position is read only after that, so the
  // coins are laid around where he is then.
  Frames(30);
  const glm::vec3 hero = Modules::mainCharacter->transform().position();
  // Below and behind him in his lane, out of reach of his own pick-up.
  engine::GameObject* swept = Coin(hero + glm::vec3(0, -0.4f, -1.8f));
  // At the same height and distance behind as the other coin, but 1.5 units to the side, so the
  // lane is the only difference between the two.
  engine::GameObject* aside = Coin(hero + glm::vec3(1.5f, -0.4f, -1.8f));
  // Taken once both coins lie there, so that any rise from here on comes after they were laid.
  const int before = Modules::coinPlayer;
  ASSERT_TRUE(RunUntil([&] { return Modules::coinPlayer > before; }, 120)) << "the board draws the coin to the hero";
  EXPECT_FALSE(swept->activeSelf());
  EXPECT_EQ(aside->getComponent<MoveToMagnet>(), nullptr) << "only his lane is swept";
}

TEST_F(MainScene, TheResultsPageLeadsToTheShopAndTheShopBack) {
  TrackGame::StartWithLoading(kSeed);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  // The page is opened by hand instead of by losing a run, since only its buttons matter here.
  Modules::containAchievement->setActive(true);
  Frames(1);
  // Gives the first button of that name a player could really press: enabled, active and
  // interactable. A hidden or greyed-out one counts as missing and gives null.
  auto shownButton = [](const ObjectRef& page, const char* name) -> const engine::Button* {
    for (const engine::Button* b : page->getComponentsInChildren<engine::Button>())
      if (b->isActiveAndEnabled() && b->interactable() && b->gameObject().name() == name) return b;
    return nullptr;
  };
  for (const char* name : {"ButtonShop", "ButtonPlay", "ButtonGoHome"})
    EXPECT_NE(shownButton(Modules::containAchievement, name), nullptr) << name;
  const engine::Button* shop = shownButton(Modules::containAchievement, "ButtonShop");
  ASSERT_NE(shop, nullptr);
  // Fires the click's listeners directly, without a pointer, so this shows where the button leads
  // and not whether a finger can reach it. The frame after it lets the pages switch.
  shop->onClick.invoke();
  Frames(1);
  EXPECT_TRUE(Modules::containShopItem->activeSelf());
  EXPECT_FALSE(Modules::containAchievement->activeSelf());
  const engine::Button* rank = shownButton(Modules::containShopItem, "ButtonRank");
  ASSERT_NE(rank, nullptr) << "the shop has a way back to the results";
  rank->onClick.invoke();
  Frames(1);
  EXPECT_TRUE(Modules::containAchievement->activeSelf());
  EXPECT_FALSE(Modules::containShopItem->activeSelf());
}

TEST_F(MainScene, TheLoadingScreenCountsItsDotsInThePlayersLanguage) {
  TrackGame::StartLoadingOnly(kSeed);
  const auto dots = Everywhere<TextLoading>();
  ASSERT_EQ(dots.size(), 1u);
  ASSERT_TRUE(dots[0]->textLoading);
  const std::string word = AllLanguages::topLoading[Modules::indexLanguage];
  std::vector<std::string> seen;
  // The text is read before the frames run, so the samples fall at frames 0, 15, 30 and 45: the
  // bare word first, then one more dot each quarter of a second.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(dots[0]->textLoading->text);
    Frames(15);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{word, word + ".", word + "..", word + "..."}));
}

// The save, which knows the player's language, is read while the loading
// screen is built: its word must not stay in English.
TEST_F(MainScene, TheLoadingScreenSpeaksThePlayersLanguageFromItsFirstFrame) {
  using engine::platform::SystemLanguage;
  const struct {
    SystemLanguage device;
    const char* tag;
  } cases[] = {{SystemLanguage::German, "DE"}, {SystemLanguage::Russian, "RU"}, {SystemLanguage::English, "EN"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    TrackGame::StartLoadingOnly(kSeed, c.device);
    // Checked first, so that the comparison below is known to be made in the device's language and
    // not in a default one. No frame is run in between.
    ASSERT_EQ(AllLanguages::listLangShort[Modules::indexLanguage], c.tag);
    const auto dots = Everywhere<TextLoading>();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->textLoading->text, AllLanguages::topLoading[Modules::indexLanguage]);
    // Each language needs a game of its own. After the last one TearDown stops once more, so Stop
    // has to bear being called with nothing running.
    TrackGame::Stop();
  }
}

TEST_F(MainScene, TheSkyTurnsTheFogFollowsFlightsAndFenceLampsSignal) {
  TrackGame::StartWithLoading(kSeed);
  const auto skies = Everywhere<RotateSkyBox>();
  ASSERT_EQ(skies.size(), 1u);
  // The sky is compared only after a frame has run, and its angle is then taken from the material
  // the renderer really uses.
  Frames(1);
  EXPECT_EQ(skies[0]->myMatSky, engine::RenderSettings::global().sky) << "the theme's sky turns";
  const float angle = engine::RenderSettings::global().sky->getFloat("_Rotation");
  Frames(60);
  EXPECT_GT(engine::RenderSettings::global().sky->getFloat("_Rotation"), angle);

  const auto fogs = Everywhere<ChangeHeightFog>();
  ASSERT_EQ(fogs.size(), 1u);
  // The fog's start and end are kept as the values to return to, so they must equal the scene's
  // own before any flight has changed them.
  EXPECT_EQ(fogs[0]->fogOrigin[0], engine::RenderSettings::global().fog.start);
  EXPECT_EQ(fogs[0]->fogOrigin[1], engine::RenderSettings::global().fog.end);
  EXPECT_NE(fogs[0]->matBGFakeCity, nullptr) << "the city backdrop fades as he climbs";

  const auto lamps = Everywhere<ChangeLightFence>();
  // Without this an empty list would let the loop below pass without checking a single lamp.
  ASSERT_FALSE(lamps.empty()) << "the fences' lamps";
  for (const ChangeLightFence* l : lamps) {
    ASSERT_TRUE(l->myMesh);
    EXPECT_TRUE(l->lightRed && l->lightGreen && l->lightYellow);
  }
}

// The shipped scene fills every call up the module graph whose owner exists;
// only the parts not built yet stay empty.
TEST_F(MainScene, EveryUpwardCallWithAnOwnerIsWiredWhereTheSceneIsBuilt) {
  // Hooks filled by an earlier case in the same process would otherwise pass for wired ones; after
  // this only what the start below fills can count.
  engine::HookRegistry::clearAll();
  TrackGame::StartWithLoading(kSeed);
  for (const char* owned : {"ModulesSave.SaveKey",
                            "ModulesSave.SaveCoin",
                            "ModulesSave.SaveResumePoint",
                            "TerrainController.GetPointRunTerrain",
                            "HighItemsController.ResetAllItems",
                            "HeroController.ResetItemUse",
                            "HeroController.ReStart",
                            "ClearAround.Around",
                            "EnemyController.ReStart",
                            "AdvertisingSystem.Toast",
                            "PageMainGame.CreateButtonItemBuys",
                            "ButtonItemBuy.codeItem",
                            "AdvertisingSystem.Alert",
                            "AdvertisingSystem.Video",
                            "AdShow.AdCom",
                            "AdShow.AdLoad",
                            "AdShow.AdLoadEnd",
                            "AdShow.AdHome",
                            "AdShow.AdWin",
                            "Toast.Show",
                            "PageMainGame.UpdateKeys"}) {
    const engine::HookBase* hook = engine::HookRegistry::find(owned);
    // A name the registry does not know ends the case at once, as the next line needs the hook.
    // One that is known but empty is only noted, so a single run lists all of those.
    ASSERT_NE(hook, nullptr) << owned;
    EXPECT_TRUE(hook->filled()) << owned;
  }
}

}  // namespace
