#pragma once
// What barriers, items and segments share when a display object is set up:
// the rule of where a new placement may show, and handing a place over to
// its stand-by alternative.
namespace engine {
class GameObject;
}

class DisplaySetup {
 public:
  // By game state: anything may show in play (and on the bonus road); while
  // the menu, the start or a flight is on, nothing within the safe start
  // zone in front of the hero; in any other state nothing.
  static bool PlacementAllowed(float z);
  // Shows the alternative and sets it up: a barrier or an item by its own
  // set-up, a plain group by showing each child and setting up its items.
  static void ShowAlternative(engine::GameObject* other);
  // The set-up a segment runs on each of its display objects.
  static void SetUp(engine::GameObject& display);
};
