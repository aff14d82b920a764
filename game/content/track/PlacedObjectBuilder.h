#pragma once
// Makes the objects the level data places on a segment: obstacles with
// their colliders and descriptions, coin runs, collectables, tunnels,
// gates and sinking floor pieces, each under the segment container the
// streaming expects it in.
#include "game/content/track/PlacedObject.h"
#include "game/content/track/TrackData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class TerrainInformation;

class PlacedObjectBuilder {
 public:
  PlacedObjectBuilder(const TrackData& track, const ThemeData& theme, TerrainInformation& segment)
      : track_(track), theme_(theme), segment_(segment) {}

  // A display object (or run of coins), with its stand-by chain.
  void Place(const PlacedObject& object);

 private:
  engine::GameObject* Make(const PlacedObject& object, bool standBy);
  engine::GameObject* Barrier(const PlacedObject& object, const BarrierKind& kind, engine::Transform* parent);
  engine::GameObject* Coins(const PlacedObject& object, engine::Transform* parent);
  engine::GameObject* Item(const PlacedObject& object, engine::Transform* parent);
  void Tunnel(const PlacedObject& object);
  void Gate(const PlacedObject& object, engine::Transform* parent);
  void Marker(TypeItems type, float z, engine::Transform* parent);
  void Collider(engine::GameObject& root, const BarrierKind& kind);
  void LinkOther(engine::GameObject& display, const PlacedObject& object);

  const TrackData& track_;
  const ThemeData& theme_;
  TerrainInformation& segment_;
};
