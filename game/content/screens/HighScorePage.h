#pragma once
// The high-score page inside its container (`containHighScore`): a stage
// the chosen hero runs into, the new best score counting up, and a tap
// anywhere to go on.
namespace engine {
class GameObject;
}

void BuildHighScorePage(engine::GameObject& container);
