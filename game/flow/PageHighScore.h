#pragma once
// The high-score page, on the main camera of `containHighScore`: the new
// best score counts up while the chosen hero runs into view; a tap goes on
// to the mystery boxes or the results page. Shown at game over when the run
// beat the best score.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class PageHighScore : public engine::Component {
 public:
  TextRef textHighScore;  // with an EffectUpScore
  TextRef textTitleHighScore;
  TextRef textTapToContinue;
  ObjectRef pointBeginHero;  // where the hero enters, and its parent
  glm::vec3 angleBeginHero{0, 0, 0};
  ObjectRef pointShowHero;  // where he runs to
  float speedMove = 3;
  ObjectRef myHero;

  void CallStart();
  void ChangeAllLanguage();
  void TapToContinue();
  void MovePageOver();

  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;

 private:
  void RemoveHero();
};
