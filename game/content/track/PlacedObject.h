#pragma once
// One thing a segment shows: an obstacle, a run of coins, a collectable, a
// tunnel, a gate or a sinking floor piece, with its place and its roll. An
// object that may not appear can name the stand-by object shown instead.
#include <memory>
#include <string>

enum class PlacedType { barrier, coins, item, tunnel, gate, sink };

struct PlacedObject {
  PlacedType type = PlacedType::barrier;
  std::string kind;  // barrier kind, coin shape ("line", "arc", "roof") or item kind
  int lane = 0;      // -1, 0, 1
  float z = 0;       // near end, along the segment from its centre
  int percent = 100;
  // Coins.
  int count = 1;
  float spacing = 2.5f;
  float height = 1;  // above the ground (a roof line sits on its obstacle)
  float peak = 0;    // an arc's rise over its ends
  // Tunnels and sinking floor: how far along they reach.
  float length = 0;
  // Shown when the roll fails: a stand-by object of the segment.
  std::shared_ptr<PlacedObject> other;
};
