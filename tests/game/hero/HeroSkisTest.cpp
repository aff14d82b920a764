// Getting on and off the hoverboard: the running style and clip it starts
// with, with or without a call clip and with or without the magnet, and the
// way back to running on foot.
#include <gtest/gtest.h>

#include "HeroStage.h"
#include "game/state/Modules.h"

namespace {

struct BoardCase {
  const char* name;
  bool callClip;  // the hero has a clip of calling the board
  bool magnet;
  TypeAniRun style;  // while riding
  TypeAniRun clip;   // the clip kind just after the call
  TypeAniRun after;  // the style once the board is off
};

class HeroSkis : public HeroStage, public ::testing::WithParamInterface<BoardCase> {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    StartRun();
    if (!GetParam().callClip) hero->aniCallSkis = nullptr;
    if (GetParam().magnet) {
      Modules::useMagnet = true;
      hero->typeAniRun = TypeAniRun::runMagnet;
    }
  }
};

TEST_P(HeroSkis, TheBoardChangesTheStyleAndTakingItOffChangesItBack) {
  hero->UseSkis();
  ASSERT_TRUE(Modules::useSkis);
  EXPECT_EQ(hero->typeAniRun, GetParam().style);
  EXPECT_EQ(hero->mesAniRunNow, GetParam().clip);
  EXPECT_TRUE(hero->IsClipPlaying());
  Frames(2);
  EXPECT_EQ(Modules::GetChildGameObject(heroObject, "Skis"), hero->skisNow.get());

  hero->RemoveSkisItem(true);
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(hero->typeAniRun, GetParam().after);
  Frames(1);
  EXPECT_EQ(Modules::GetChildGameObject(heroObject, "Skis"), nullptr);
  EXPECT_EQ(hero->skisNow.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroSkis,
                         ::testing::Values(BoardCase{"call_clip", true, false, TypeAniRun::runSkis,
                                                     TypeAniRun::callSkis, TypeAniRun::runNormal},
                                           BoardCase{"call_clip_magnet", true, true, TypeAniRun::runSkisMagnet,
                                                     TypeAniRun::callSkis, TypeAniRun::runMagnet},
                                           BoardCase{"no_call_clip", false, false, TypeAniRun::runSkis,
                                                     TypeAniRun::runSkis, TypeAniRun::runNormal},
                                           BoardCase{"no_call_clip_magnet", false, true, TypeAniRun::runSkisMagnet,
                                                     TypeAniRun::runSkisMagnet, TypeAniRun::runMagnet}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
