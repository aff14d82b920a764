/*
 * Checks which widget receives a pointer when several overlap, and when a press becomes a click.
 * Buttons append their names to one list, so its contents show who was hit and in what order. The
 * blocking cases build on this: two buttons in one place, one change to the upper one, then one
 * tap.
 */
#include "UiFixture.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class PointerRouting : public test::UiFixture {
 protected:
  Button* button(const char* name, glm::vec2 centre, glm::vec2 size = {200, 80}) {
    auto* b = imageWidget(name, centre, size)->addComponent<Button>();
    // The lambda keeps name as a pointer, so callers must pass a string that outlives the button,
    // such as a literal.
    b->onClick.addListener([this, name] { clicks.push_back(name); });
    return b;
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerRouting, TopMostWidgetTakesTheClick) {
  button("Under", {240, 400});
  // Spans y 360..440 while Over spans 380..460, so 410 hits both and 365 only this one.
  button("Over", {240, 420});  // a later sibling draws on top
  tap({240, 410});             // inside both
  tap({240, 365});             // only under
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(PointerRouting, HigherCanvasWinsOverLaterObjects) {
  auto* top = GameObject::create("TopCanvas")->addComponent<Canvas>();
  top->sortOrder = 5;
  auto* onTop = imageWidget("OnTop", {240, 400}, {200, 80}, &top->transform())->addComponent<Button>();
  onTop->onClick.addListener([this] { clicks.push_back("OnTop"); });
  // Created after OnTop in the same place, so creation order alone would favour it; the sort order
  // of 5 has to decide.
  button("Later", {240, 400});
  tap({240, 400});
  EXPECT_EQ(clicks, (std::vector<std::string>{"OnTop"}));
}

// One change to the upper of two stacked buttons, and the clicks a tap must then give. "Under"
// means the change lets the pointer through; an empty list means the pointer is caught but clicks
// nothing.
struct BlockCase {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing.
  void (*change)(GameObject& over);
  std::vector<std::string> expected;
};

// Keeps the button helper and the click list of PointerRouting. That class is already a test
// fixture, so the parameter comes in through WithParamInterface and not TestWithParam.
class PointerRoutingBlocking : public PointerRouting, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PointerRoutingBlocking, OnlyActiveEnabledRaycastTargetsCatchPointers) {
  button("Under", {240, 400});
  Button* over = button("Over", {240, 400});
  GetParam().change(over->gameObject());
  tap({240, 400});
  EXPECT_EQ(clicks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRoutingBlocking,
    ::testing::Values(
        BlockCase{"Inactive", [](GameObject& o) { o.setActive(false); }, {"Under"}},
        BlockCase{"ParentInactive",
                  [](GameObject& o) {
                    // The holder goes under the button's old parent, so the button stays on the
                    // same canvas and only the inactive ancestor differs.
                    GameObject* holder = GameObject::create("Holder", o.transform().parent());
                    o.transform().setParent(&holder->transform());
                    holder->setActive(false);
                  },
                  {"Under"}},
        BlockCase{"GraphicDisabled", [](GameObject& o) { o.getComponent<Image>()->setEnabled(false); }, {"Under"}},
        BlockCase{
            "NotARaycastTarget", [](GameObject& o) { o.getComponent<Image>()->raycastTarget = false; }, {"Under"}},
        // A switched-off button still covers what lies beneath it.
        BlockCase{"NotInteractable", [](GameObject& o) { o.getComponent<Button>()->setInteractable(false); }, {}},
        BlockCase{"Invisible", [](GameObject& o) { o.getComponent<Image>()->color.a = 0; }, {"Over"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PointerRouting, ClickNeedsTheReleaseOverTheButton) {
  button("Play", {240, 400});
  Input::pushPointerDown(240, 400);
  frame();
  // Both events arrive in one frame, and the release at y 600 is well above the button's top edge
  // at 440.
  Input::pushPointerMove(240, 600);
  Input::pushPointerUp(240, 600);
  frame();
  EXPECT_TRUE(clicks.empty());
  // A full tap still clicks, so the abandoned press left nothing stuck.
  tap({240, 400});
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerRouting, PressShadesTheButtonAndReportsDownAndUp) {
  Button* play = button("Play", {240, 400});
  std::vector<std::string> events;
  play->onPointerDown.addListener([&] { events.push_back("down"); });
  play->onPointerUp.addListener([&] { events.push_back("up"); });
  Image* image = play->gameObject().getComponent<Image>();
  Input::pushPointerDown(240, 400);
  frame();
  EXPECT_EQ(image->tint(), play->pressedColor);
  Input::pushPointerUp(240, 400);
  frame();
  EXPECT_EQ(image->tint(), play->normalColor);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  play->setInteractable(false);
  // No frame runs between the call and this check, so the tint has to change at once.
  EXPECT_EQ(image->tint(), play->disabledColor);
}

TEST_F(PointerRouting, LosingFocusCancelsAPressWithoutAClick) {
  button("Play", {240, 400});
  Input::pushPointerDown(240, 400);
  frame();
  InputEvent lost;
  lost.type = InputEvent::Type::FocusLost;
  Input::push(lost);
  frame();
  // Back over the button, where this release would click if the press had survived.
  Input::pushPointerUp(240, 400);
  frame();
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(Ui::isPointerPressed());
}

// A page whose buttons call it by method name, as templates wire them.
class Page : public Component {
 public:
  int opened = 0;
  void Open() { ++opened; }
  const MethodTable* methods() const override {
    static const auto table = MethodTable::of<Page>({{"Open", &Page::Open}});
    return &table;
  }
};

// The listener is wired by target and method name, and the copy's listener has to aim at the
// copy's own page. If it kept the old target, the tap would count on the template's page.
TEST_F(PointerRouting, CopiedPanelsButtonCallsTheCopiedPage) {
  GameObject* panel = GameObject::createTemplate("Panel");
  auto* panelRect = panel->addComponent<RectTransform>();
  panelRect->stretch();
  Page* page = panel->addComponent<Page>();
  GameObject* open = GameObject::create("Open", &panel->transform());
  // Centred in a panel stretched over the canvas, so the copy's button lies at (240, 400).
  open->addComponent<RectTransform>()->place({0.5f, 0.5f}, {200, 80});
  open->addComponent<Image>();
  open->addComponent<Button>()->onClick.addMethod(page, "Open");

  GameObject* copy = Instantiate(*panel, &canvas->transform());
  tap({240, 400});
  EXPECT_EQ(copy->getComponent<Page>()->opened, 1);
  EXPECT_EQ(page->opened, 0);
}

}  // namespace
}  // namespace engine
