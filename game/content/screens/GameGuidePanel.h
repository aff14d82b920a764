#pragma once
// The tutorial's hint panel over the run: the hint "TextGuide" in the
// player's language on a dark band across the upper screen, the arrow
// "ArrowGuide" showing which way to swipe (pointing left unturned; the hero
// turns it for each hint), and "IconItemBuy", a glowing ring over the corner
// where the item button appears, its picture off until the tutorial points
// there. Built hidden; the tutorial shows it.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

engine::GameObject* BuildGameGuidePanel(engine::Transform* parent);
