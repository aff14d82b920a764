// Clip choice and playback speed, the return to the running clip, the menu
// clips, and carried models on the skeleton.
#include <gtest/gtest.h>

#include <memory>

#include "HeroStage.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/hero/ItemAddHero.h"
#include "game/hero/SceneUtil.h"
#include "game/hero/ShadowFixed.h"
#include "game/state/Modules.h"

namespace {

// Puts the hero through his clips and checks which clip plays, how fast, and when running comes
// back. HeroClips begins a run before a test and fixes numSpeedAni, so the speeds in the table can
// be worked out by hand. The speed cases start a clip and return it, and the test then asks the
// clip player for that clip's speed by name. The display model and shadow tests build on HeroStage
// directly, since the first of them must not start a run. CarriedModel makes a template board with
// placements per body and has SceneUtil hang it on a bone.
class HeroClips : public HeroStage {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    StartRun();
    // Set after StartRun, so this value holds whatever the start of the run did to it. The
    // expected speeds below rest on it.
    hero->numSpeedAni = 3;
  }
  // The player keeps speeds under the clip's name. The clip must not be null, because its name is
  // read here.
  float SpeedOf(const HeroClip& clip) const { return hero->aniHero->speed(clip->name()); }
};

struct SpeedCase {
  const char* name;
  // The table is built before any hero exists, so a case gets the hero as an argument and picks
  // the clip out of him when it runs.
  std::function<HeroClip(HeroController&)> play;  // starts a clip, returns it
  float speed;
};

class ClipSpeed : public HeroClips, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ClipSpeed, FollowsTheSpeedRule) {
  // With numSpeedAni at 3 the sum is 8, above the limit of 6, so a case that uses the limit can be
  // told from one that does not. Both are set before the clip starts.
  Modules::moreSpeedAni = 5;
  Modules::maxSpeedAni = 6;
  HeroClip clip = GetParam().play(*hero);
  // Stops here on a null clip, which the next lines would dereference.
  ASSERT_TRUE(clip);
  EXPECT_TRUE(hero->aniHero->isPlaying(clip->name()));
  EXPECT_FLOAT_EQ(SpeedOf(clip), GetParam().speed) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Hero, ClipSpeed,
                         ::testing::Values(
                             // 3 + 5 limited to 6.
                             SpeedCase{"running",
                                       [](HeroController& h) {
                                         // The run began in SetUp, before the two speed settings
                                         // were changed, so the running clip is asked for again.
                                         h.SetReturnRunBasic(false);
                                         return h.aniRunNormal;
                                       },
                                       6},
                             SpeedCase{"sidestep",
                                       [](HeroController& h) {
                                         // The expected 2.25 is 0.75 × numSpeedAni (3).
                                         h.MoveLeft(true);
                                         return h.aniLeftNormal;
                                       },
                                       2.25f},
                             SpeedCase{"jump",
                                       [](HeroController& h) {
                                         // The expected 5.25 is 1.75 × numSpeedAni (3), still
                                         // below the limit of 6.
                                         h.MoveUp(true);
                                         return h.aniJumpNormal[0];
                                       },
                                       5.25f},
                             SpeedCase{"roll",
                                       [](HeroController& h) {
                                         // A roll plays at numSpeedAni itself: 3, with nothing
                                         // added.
                                         h.MoveDown(true);
                                         return h.aniDownNormal[0];
                                       },
                                       3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroClips, AMissingClipIsSkippedAndTheKindKept) {
  const TypeAniRun before = hero->mesAniRunNow;
  hero->CallAniNew(nullptr, TypeAniRun::balloonUp, false, 1, 0, -1);
  EXPECT_EQ(hero->mesAniRunNow, before);
  // Empties the hero's own slot, so the second call gets a missing clip the way a hero without one
  // would pass it.
  hero->aniMoveUp.reset();
  hero->CallAniNew(hero->aniMoveUp, TypeAniRun::balloonUp, false, 1, 0, -1);
  EXPECT_EQ(hero->mesAniRunNow, before);
}

TEST_F(HeroClips, AStyleWithoutItsOwnClipBorrowsThePlainOne) {
  hero->typeAniRun = TypeAniRun::runMagnet;  // Max has no magnet clips
  hero->MoveLeft(true);
  // The kind records the style that was asked for, while the plain clip is what plays. Do not
  // infer the playing clip from mesAniRunNow.
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::moveMagnetLeft);
  EXPECT_TRUE(hero->aniHero->isPlaying(hero->aniLeftNormal->name()));
}

TEST_F(HeroClips, AfterASolidTouchTheRunningClipReturnsOnceNothingPlays) {
  hero->aniHero->stop();
  // Kind none with a stopped player is what lets the next frame restore running. In the jump test
  // below the player is stopped too, but the kind stays jumpNormal and nothing is restored.
  hero->mesAniRunNow = TypeAniRun::none;
  Frames(1);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
  EXPECT_TRUE(hero->aniHero->isPlaying(hero->aniRunNormal->name()));
}

TEST_F(HeroClips, AJumpClipEndingInTheAirDoesNotBringBackRunning) {
  hero->MoveUp(true);
  hero->aniHero->stop();  // the jump clip is over while he still rises
  // A jump lasts at least 0.6 s, so three frames later he is still in the air.
  Frames(3);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpNormal);
  EXPECT_FALSE(hero->aniHero->isPlaying());
}

TEST_F(HeroClips, MenuClipReportsOnePassAtItsSpeed) {
  auto clip = std::make_shared<engine::AnimationClip>("ThreeSeconds");
  clip->setLength(3);
  // One pass of a 3 second clip at speed 2 takes 3 / 2 = 1.5 seconds.
  EXPECT_FLOAT_EQ(hero->CallAniMenu(clip, 2, false), 1.5f);
  // Without a clip there is nothing to wait for, and the reported time is 0.
  EXPECT_EQ(hero->CallAniMenu(nullptr, 1, false), 0);
}

TEST_F(HeroStage, DisplayModelHasNoBodyNoBoxAndIgnoresRestart) {
  hero->SetupShowMenu(1);
  Frames(1);
  EXPECT_EQ(hero->Body(), nullptr);
  EXPECT_FALSE(hero->myCollider);
  EXPECT_NE(heroObject->getComponent<ShadowFixed>(), nullptr);
  // Moved off the centre first, so a restart that put him back would show in x.
  heroObject->transform().setPosition({3, 0, 0});
  hero->ReStart();
  EXPECT_EQ(Pos().x, 3.f);
}

TEST_F(HeroStage, BlobShadowLiesOnTheSurfaceBelowTheHero) {
  StartRun();
  auto* shadow = heroObject->getComponent<ShadowFixed>();
  // The shadow object is read through this pointer in the lines below, so a missing one ends the
  // test here.
  ASSERT_TRUE(shadow->shadowShow);
  EXPECT_NEAR(shadow->shadowShow->transform().position().y, 0.1f, 1e-4f);
  hero->MoveUp(true);
  // A quarter of a second into the jump, well before he can have landed.
  Frames(15);
  EXPECT_NEAR(shadow->shadowShow->transform().position().y, 0.1f, 1e-4f) << "stays on the ground as he rises";
  EXPECT_NEAR(shadow->shadowShow->transform().position().x, Pos().x, 1e-4f);
}

class CarriedModel : public HeroStage {
 protected:
  engine::GameObject* Board(glm::vec3 scale) {
    engine::GameObject* board = engine::GameObject::createTemplate("Board");
    board->transform().setLocalScale({1, 1, 1});
    // The entry for the other body comes first on purpose: a lookup that simply took the first
    // placement would end on the Hips and fail.
    board->addComponent<ItemAddHero>()->setupItem = {
        SetupItemBody("N02", "Hips", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}),
        SetupItemBody("N01", "Foot.L", {0, -0.1f, 0.2f}, {0, 90, 0}, scale),
    };
    return board;
  }
};

TEST_F(CarriedModel, SitsOnTheBoneOfItsPlacementForThatBody) {
  engine::GameObject* copy =
      SceneUtil::SetModelUseItem(&heroObject->transform(), "N01", Board({2, 1, 0.5f}), "Skis", true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Skis");
  EXPECT_EQ(copy->transform().parent()->gameObject().name(), "Foot.L");
  EXPECT_EQ(copy->transform().localPosition(), glm::vec3(0, -0.1f, 0.2f));
  // The angle is compared with a tolerance, while position and scale must match the placement
  // exactly.
  EXPECT_NEAR(copy->transform().localEulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(2, 1, 0.5f));
  EXPECT_EQ(Modules::GetChildGameObject(heroObject, "Skis"), copy);
}

TEST_F(CarriedModel, IsNotAttachedWithoutAPlacementOrABone) {
  EXPECT_EQ(SceneUtil::SetModelUseItem(&heroObject->transform(), "N09", Board({1, 1, 1}), "Skis", true), nullptr);
  engine::GameObject* board = Board({1, 1, 1});
  // Entry 1 is the one for N01, so the body is found this time and the attempt fails on the bone
  // name.
  board->getComponent<ItemAddHero>()->setupItem[1].nameBoneAdd = "Tail";
  EXPECT_EQ(SceneUtil::SetModelUseItem(&heroObject->transform(), "N01", board, "Skis", true), nullptr);
  // Looked up after both refusals: neither may leave a copy hanging on the hero.
  EXPECT_EQ(Modules::GetChildGameObject(heroObject, "Skis"), nullptr);
}

}  // namespace
