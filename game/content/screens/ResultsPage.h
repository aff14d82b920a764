#pragma once
// The results page inside its container (the results screen's
// `containAchievement`): a canvas of its own, drawn over the main screen
// while the container shows, and the page controller on the container's
// "MainCamera" (made when missing).
namespace engine {
class GameObject;
}

void BuildResultsPage(engine::GameObject& container);
