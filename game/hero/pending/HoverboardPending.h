/*
 * Static entry points for the board; UseSkis also closes the board's tutorial step.
 */
#pragma once
// Stand-ins for the hoverboard.
namespace engine {
class GameObject;
}
class HeroController;

class HoverboardPending {
 public:
  static void UseSkis(HeroController& hero);
  static void PlaySparksSkis(engine::GameObject& skis, bool left);
};
