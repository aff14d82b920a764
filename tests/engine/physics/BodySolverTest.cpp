/*
 * Drives BodySolver with one moving box among fixed boxes and checks where it ends, what is left
 * of its velocity and which touches it reports. The fixture's step() builds a new solver from the
 * current body, applies the translation that advance() returns and keeps the touches. Body and
 * velocity carry over from step to step, so a test sets them up first and then steps once or many
 * times. Obstacles flagged true are solid, and those flagged false are triggers.
 */
#include "engine/physics/BodySolver.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr float kStep = 0.02f;
const glm::vec3 kGravity(0, -9.81f, 0);

// One body box among fixed obstacles, stepped the way the world steps it.
class BodySolverTest : public ::testing::Test {
 protected:
  // The arguments are centre and full size: the box spans y from 0 to 2 and reaches 0.5 to either
  // side in x and z, so the feet start at 0.
  OrientedBox body = OrientedBox::axisAligned({0, 1, 0}, {1, 2, 1});
  glm::vec3 velocity{0};
  std::vector<SolverBox> obstacles;
  std::vector<SolverTouch> lastTouches;

  // Gravity goes into the velocity before the move, adding about -0.196 per step. Without it a
  // resting body has zero velocity, so a change of position can only come from a push. The
  // velocity is handed to advance(), and the tests expect it to be corrected there on contact.
  void step(bool gravity = true, bool resolve = true) {
    if (gravity) velocity += kGravity * kStep;
    BodySolver solver({{body, true}}, obstacles);
    body = body.translated(solver.advance(velocity, kStep, resolve));
    lastTouches = solver.touches();
  }
  float feet() const { return body.centre.y - body.half.y; }
};

TEST_F(BodySolverTest, RestsOnGroundTouchingItEveryStep) {
  obstacles = {{OrientedBox::axisAligned({0, -0.5f, 0}, {10, 1, 40}), true}};
  for (int i = 0; i < 200; ++i) {
    // Gravity pulls the body into the ground anew in every step, so a push that is too weak or too
    // strong would build up over 200 steps.
    step();
    ASSERT_EQ(lastTouches.size(), 1u) << "step " << i;
  }
  EXPECT_NEAR(feet(), 0, 1e-3f);
  EXPECT_NEAR(velocity.y, 0, 1e-4f);
  EXPECT_NEAR(lastTouches[0].contact.normal.y, 1, 1e-5f);
}

TEST_F(BodySolverTest, LandsFromAJumpWithTheContactUnderTheFeet) {
  obstacles = {{OrientedBox::axisAligned({0, -0.5f, 0}, {10, 1, 40}), true}};
  body = body.translated({0, 5, 0});
  // -1 means not landed. A fall of 5 units takes about 50 steps, so the limit of 100 leaves ample
  // room.
  int landedAt = -1;
  for (int i = 0; i < 100 && landedAt < 0; ++i) {
    step();
    if (!lastTouches.empty()) landedAt = i;
  }
  ASSERT_GE(landedAt, 0);
  EXPECT_NEAR(feet(), 0, 1e-3f);
  EXPECT_NEAR(velocity.y, 0, 1e-4f);
  EXPECT_NEAR(lastTouches[0].contact.point.y, 0, 0.01f);
}

struct Kick {
  const char* name;
  float downward;  // units per second
  float floorThick;
  float bodyHeight;
};

class ThinFloor : public BodySolverTest, public ::testing::WithParamInterface<Kick> {};

TEST_P(ThinFloor, AHardDownwardKickStopsOnTopOfIt) {
  const Kick& k = GetParam();
  // The feet start 0.001 above the floor, whose top lies at 0, so the body is not yet touching
  // when the kick comes.
  body = OrientedBox::axisAligned({0, k.bodyHeight / 2 + 0.001f, 0}, {1, k.bodyHeight, 1});
  obstacles = {{OrientedBox::axisAligned({0, -k.floorThick / 2, 0}, {10, k.floorThick, 40}), true}};
  // One step covers more than the floor's thickness in all four kicks: 14 * 0.02 is 0.28 against
  // 0.2, and 400 * 0.02 is 8 against 0.1. Checking just the end position could miss the floor.
  velocity = {0, -k.downward, 0};
  step();
  EXPECT_NEAR(feet(), 0, 1e-3f) << k.name;
  EXPECT_GE(velocity.y, 0) << k.name;
  ASSERT_EQ(lastTouches.size(), 1u) << k.name;
  EXPECT_NEAR(lastTouches[0].contact.normal.y, 1, 1e-5f) << k.name;
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kicks, ThinFloor,
                         ::testing::Values(Kick{"landing", 14, 0.2f, 2}, Kick{"roll", 60, 0.2f, 1},
                                           Kick{"rollOnFoil", 120, 0.05f, 1}, Kick{"extreme", 400, 0.1f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodySolverTest, AFrontalOverlapIsReportedAsTakenAndLeftWhereItIs) {
  // A block 0.5 high has scrolled 0.3 into the body's front: neither z, nor
  // a hop on top, nor a shove aside; the game decides what the hit means.
  obstacles = {{OrientedBox::axisAligned({0, 0.25f, 1.2f}, {4, 0.5f, 2}), true}};
  // The block's near face is at z = 1.2 - 1 = 0.2 and the body's front at 0.5, which gives the
  // depth of 0.3 checked below.
  glm::vec3 before = body.centre;
  step(false);
  EXPECT_EQ(body.centre, before);
  ASSERT_EQ(lastTouches.size(), 1u);
  EXPECT_NEAR(lastTouches[0].contact.normal.z, -1, 1e-5f);
  EXPECT_NEAR(lastTouches[0].contact.depth, 0.3f, 1e-4f);
  EXPECT_NEAR(lastTouches[0].contact.point.z, 0.5f, 1e-4f);
}

TEST_F(BodySolverTest, TheContactIsTakenBeforeThePush) {
  // Falling 0.3 into a crate top in one step: the point lies where the feet
  // were when they met it, below where the push leaves them.
  obstacles = {{OrientedBox::axisAligned({0, -1, 0}, {4, 2, 4}), true}};
  body = body.translated({0, 0.1f, 0});
  // In one step this covers 0.4, from feet at 0.1 down to -0.3, with the crate's top at 0.
  velocity = {0, -20, 0};
  step(false);
  EXPECT_NEAR(feet(), 0, 1e-4f);
  ASSERT_EQ(lastTouches.size(), 1u);
  EXPECT_GT(lastTouches[0].contact.depth, 0.05f);
  // The top is at 0, so a point taken before the push lies exactly the reported depth below it.
  EXPECT_NEAR(lastTouches[0].contact.point.y, -lastTouches[0].contact.depth, 1e-4f);
}

TEST_F(BodySolverTest, WithoutResolutionTheBodyIsReportedButNotMoved) {
  // The wall begins at x = 0.3 and the body reaches 0.5, an overlap of 0.2 that would push it if
  // resolving were on.
  obstacles = {{OrientedBox::axisAligned({0.8f, 1, 0}, {1, 4, 4}), true}};
  glm::vec3 before = body.centre;
  step(false, false);
  EXPECT_EQ(body.centre, before);
  ASSERT_EQ(lastTouches.size(), 1u);
  EXPECT_NEAR(lastTouches[0].contact.normal.x, -1, 1e-5f);
}

TEST_F(BodySolverTest, TriggersAreTouchedButNeverPushAndSolidsNextToThemStillDo) {
  // The trigger lies wholly inside the body. The solid's face is at x = 0.4, so the body, reaching
  // 0.5, has to move by -0.1.
  obstacles = {{OrientedBox::axisAligned({0, 1, 0}, {1, 1, 1}), false},
               {OrientedBox::axisAligned({0.9f, 1, 0}, {1, 4, 4}), true}};
  step(false);
  EXPECT_NEAR(body.centre.x, -0.1f, 1e-4f);
  ASSERT_EQ(lastTouches.size(), 2u);
}

TEST_F(BodySolverTest, AFallingBodyTouchesATriggerItPassesWithinOneStep) {
  // A coin 0.2 thick, entirely crossed during the step.
  obstacles = {{OrientedBox::axisAligned({0, -1, 0}, {1, 0.2f, 1}), false},
               {OrientedBox::axisAligned({0, -3, 0}, {10, 1, 10}), true}};
  // Travels 3 units in the step, which would take the feet to -3; the solid's top at -2.5 stops
  // them earlier.
  velocity = {0, -150, 0};
  step(false);
  EXPECT_NEAR(feet(), -2.5f, 1e-3f);
  EXPECT_EQ(lastTouches.size(), 2u);
}

TEST_F(BodySolverTest, CornerOfTwoSolidsPushesOutOfBoth) {
  // Both solids overlap the body by 0.05, the ground from below and the wall from the right, so
  // one push must not undo the other.
  obstacles = {{OrientedBox::axisAligned({0, -0.45f, 0}, {10, 1, 40}), true},
               {OrientedBox::axisAligned({0.95f, 2, 0}, {1, 6, 40}), true}};
  step(false);
  EXPECT_NEAR(feet(), 0.05f, 1e-4f);                       // the ground's top
  EXPECT_NEAR(body.centre.x + body.half.x, 0.45f, 1e-4f);  // the wall's face
  EXPECT_EQ(lastTouches.size(), 2u);
}

}  // namespace
}  // namespace engine
