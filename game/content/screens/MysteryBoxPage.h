#pragma once
// The mystery-box page inside its container (`containOpenBox`): a turning
// box on a stage of its own with a glow behind it, the five prizes that can
// come out, the totals, and a tap anywhere to open and go on.
namespace engine {
class GameObject;
}

void BuildMysteryBoxPage(engine::GameObject& container);
