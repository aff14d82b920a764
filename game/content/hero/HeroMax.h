#pragma once
// Max, hero "001": the template the main controller copies at each game.
namespace engine {
class GameObject;
}

// Built once; later calls return the same template.
engine::GameObject* BuildHeroMaxTemplate();
