#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/detail/UiTree.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class Component;
class PointerHandler;

// Turns the frame's pointer events into widget calls: press, hold, release,
// click, and drags that take over from a press once the pointer has moved
// far enough. One press per pointer id.
class PointerRouter {
 public:
  // Distance in reference units a pointer must move before a drag starts.
  static constexpr float dragThreshold = 10;

  void route(const std::vector<InputEvent>& events, const std::vector<UiDrawEntry>& entries);
  void reset() { presses_.clear(); }
  bool isPressed(int pointerId) const { return presses_.count(pointerId) != 0; }

 private:
  struct Press {
    Ref<Component> pressTarget;
    Ref<Component> dragTarget;
    bool dragging = false;
    glm::vec2 pressPosition{0};
    glm::vec2 lastPosition{0};
    float threshold = dragThreshold;
    std::uint64_t frame = 0;
  };

  void down(const InputEvent& e, const std::vector<UiDrawEntry>& entries);
  void move(const InputEvent& e);
  void up(const InputEvent& e, const std::vector<UiDrawEntry>& entries);
  void cancel(int pointerId);
  void cancelAll();
  void holdAll();
  void startDrag(Press& press, const PointerEvent& event);
  PointerEvent eventFor(const Press& press, int pointerId, glm::vec2 position) const;

  static PointerHandler* handler(const Ref<Component>& ref);
  static Component* findHandler(Graphic* hit, bool forDrag);

  std::map<int, Press> presses_;
};

}  // namespace engine
