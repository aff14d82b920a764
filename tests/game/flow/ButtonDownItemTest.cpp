// A list row that opens and closes: its height over the physics steps, the
// other open row closing, a second tap closing it, and a button greyed out.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/ButtonDownItem.h"
#include "game/flow/ButtonStatus.h"
#include "tests/support/EngineTest.h"

namespace {

class ListRows : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Builds listItems > Row > AllElements > ButDown. The tests never set layoutEdit, yet read the
    // row's height through it, so the component finds the row from its place in this tree; keep
    // the nesting.
    list = engine::GameObject::create("listItems");
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* row = engine::GameObject::create("Row", &list->transform());
      row->addComponent<engine::RectTransform>()->sizeDelta = {400, 80};
      engine::GameObject* all = engine::GameObject::create("AllElements", &row->transform());
      auto* b = engine::GameObject::create("ButDown", &all->transform())->addComponent<ButtonDownItem>();
      b->listItems = list;
      rows[i] = b;
    }
    // Gives the components a first frame to start up before a test taps a row or reads its height.
    Steps(1);
  }
  // Frames last 0.02 s, the length of a physics step, so n frames stand for n steps.
  static void Steps(int n) { engine::Loop::runFrames(n, 0.02f); }
  static float Height(ButtonDownItem* b) { return b->layoutEdit->sizeDelta.y; }
  engine::GameObject* list = nullptr;
  ButtonDownItem* rows[2] = {};
};

TEST_F(ListRows, ARowOpensInItsStepsAndOpeningAnotherClosesIt) {
  rows[0]->ButtonDown();
  Steps(5);
  EXPECT_FLOAT_EQ(Height(rows[0]), 80 + 5 * 8);
  // At 8 per step the row goes from 80 to 160 in ten steps. The eleventh shows that it stops there
  // and counts as open.
  Steps(6);
  EXPECT_FLOAT_EQ(Height(rows[0]), 160);
  EXPECT_TRUE(rows[0]->statusOpen);
  rows[1]->ButtonDown();
  // The same eleven steps cover both movements, the second row opening and the first one closing.
  Steps(11);
  EXPECT_TRUE(rows[1]->statusOpen);
  EXPECT_FALSE(rows[0]->statusOpen);
  EXPECT_FLOAT_EQ(Height(rows[0]), 80);
  rows[1]->ButtonClick();
  Steps(11);
  EXPECT_FALSE(rows[1]->statusOpen);
  EXPECT_FLOAT_EQ(Height(rows[1]), 80);
}

TEST_F(ListRows, TapsWhileARowMovesAreIgnored) {
  rows[0]->ButtonDown();
  // Three steps leave the row at 104, still opening. A tap that counted now would turn it back;
  // the eight steps further down complete the eleven it needs to open.
  Steps(3);
  rows[0]->ButtonClick();
  rows[0]->ButtonUp();
  Steps(8);
  EXPECT_TRUE(rows[0]->statusOpen);
}

TEST_F(ListRows, AGreyedOutButtonTakesNoTapsAndShowsItsOffColours) {
  engine::GameObject* o = engine::GameObject::create("Pause");
  auto* button = o->addComponent<engine::Button>();
  auto* status = o->addComponent<ButtonStatus>();
  status->myBackground = o->addComponent<engine::Image>();
  // No frame runs between the calls and the checks, so Disable and Enable have to act at once.
  // Colours are compared with the component's own fields, so a new palette does not break the
  // test.
  status->Disable();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(status->myBackground->color.r, status->disableColorBackground.r);
  status->Enable();
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(status->myBackground->color.r, status->enableColorBackground.r);
}

}  // namespace
