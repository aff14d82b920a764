#pragma once
// The hero and hoverboard collection inside its container
// (`containHeroConstruct`): the chosen hero large on a stage, a row of posed
// thumbnails per panel, the card and the price button, the ways on.
namespace engine {
class GameObject;
}

void BuildCollectionPage(engine::GameObject& container);
