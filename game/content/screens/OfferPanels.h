#pragma once
// The in-run panels of missions and challenges and the reward panel:
// the mission's progress ("3/10" beside its item), the challenge word whose
// letters turn yellow as they are picked up, and the reward that pops up
// when either is done.
namespace engine {
class GameObject;
}

class OfferPanels {
 public:
  static void Mission(engine::GameObject& panel);
  static void Challenge(engine::GameObject& panel);
  static void Bonus(engine::GameObject& panel);
};
