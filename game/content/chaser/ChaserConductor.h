#pragma once
// The tram conductor, the chaser the main controller copies at each game.
namespace engine {
class GameObject;
}

// Built once; later calls return the same template.
engine::GameObject* BuildChaserTemplate();
