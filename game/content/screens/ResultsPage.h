#pragma once
// The results page inside its container (the results screen's
// `containAchievement`): a canvas of its own, drawn over the main screen
// while the container shows, and the page controller on the container's
// "MainCamera" (made when missing).
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

struct ResultsPageRefs {
  engine::Ref<engine::Button> play, shop;
};

ResultsPageRefs BuildResultsPage(engine::GameObject& container);
