#pragma once
// The main screen's two overlays: the menu (counters, buttons, the call to
// play) and the run's heads-up display (pause, multiplier, score, coins).
namespace engine {
class GameObject;
}
class PageMainGame;

void BuildMenuOverlay(engine::GameObject& containUIMenu, PageMainGame& page);
void BuildRunOverlay(engine::GameObject& containUIPlay, PageMainGame& page);
// The floating "+N" of the counters and the run.
engine::GameObject* BuildAddPointTemplate();
