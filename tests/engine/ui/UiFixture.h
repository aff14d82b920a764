#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

// A 480 x 800 screen with one canvas, so reference units are screen pixels.
class UiFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::setScreenSize(480, 800);
    canvas = GameObject::create("Canvas")->addComponent<Canvas>();
  }

  // A widget of `size` whose centre sits at `centre` (canvas units from the bottom-left).
  GameObject* widget(const char* name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
    GameObject* object = GameObject::create(name, parent ? parent : &canvas->transform());
    auto* rect = object->addComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = size;
    rect->setAnchoredPosition(centre);
    return object;
  }

  GameObject* imageWidget(const char* name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
    GameObject* object = widget(name, centre, size, parent);
    object->addComponent<Image>();
    return object;
  }

  static void frame() { Loop::runFrame(1 / 60.f); }

  static void tap(glm::vec2 at) {
    Input::pushPointerDown(at.x, at.y);
    frame();
    Input::pushPointerUp(at.x, at.y);
    frame();
  }

  // Press at `from`, move in `steps` frames to `to`, release there.
  static void swipe(glm::vec2 from, glm::vec2 to, int steps = 5) {
    Input::pushPointerDown(from.x, from.y);
    frame();
    for (int i = 1; i <= steps; ++i) {
      const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / steps);
      Input::pushPointerMove(at.x, at.y);
      frame();
    }
    Input::pushPointerUp(to.x, to.y);
    frame();
  }

  Canvas* canvas = nullptr;
};

}  // namespace engine::test
