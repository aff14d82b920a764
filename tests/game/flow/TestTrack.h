#pragma once
// A track to run on before the streamed track exists: flat ground, side
// walls, and a loop of obstacles of every height, each described the way the
// hero's contact rules read them.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

engine::GameObject* BuildTestTrack(engine::Transform* parent);
