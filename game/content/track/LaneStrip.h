#pragma once
// One turned-out segment seen lane by lane in slices along the track: where
// the hero can be in each lane, and which lanes he can reach at the far end
// from a set of lanes at the near end, changing lane as fast as he can at
// the top speed.
#include <array>
#include <string>
#include <vector>

#include "game/content/track/SegmentVariants.h"
#include "game/content/track/TrackData.h"

class LaneStrip {
 public:
  static constexpr float kSlice = 0.5f;
  using Lanes = unsigned;  // bit 0 lane -1, bit 1 lane 0, bit 2 lane 1

  LaneStrip(const TrackData& track, const SegmentData& segment, const SegmentVariants::Variant& variant);

  // Lanes open at the far end for a hero in `start` lanes at the near end.
  Lanes Transfer(Lanes start) const;
  // Slice at which every way through ended, or -1 (for the report).
  int DeadEnd(Lanes start) const;
  bool Open(int lane, int slice) const { return open_[lane + 1][slice]; }
  int Slices() const { return slices_; }
  float SliceZ(int slice) const { return -length_ / 2 + (slice + 0.5f) * kSlice; }
  // Faults of the layout itself (a coin inside an obstacle, a moving
  // obstacle sweeping out of its segment).
  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void AddBarrier(const PlacedObject& object, const BarrierKind& kind);
  void AddRollAfterJumpRule();
  void CheckCoins(const SegmentVariants::Variant& variant);
  void Block(int lane, float z0, float z1);
  std::vector<int> LanesCovered(const PlacedObject& object, const BarrierKind& kind) const;
  std::vector<bool> Reach(Lanes start, int* deadEnd) const;

  struct Solid {
    int lane;
    float z0, z1, bottom, top;
  };

  const TrackData& track_;
  float length_;
  int slices_;
  std::array<std::vector<bool>, 3> open_;
  std::array<std::vector<bool>, 3> jumpAt_;
  std::array<std::vector<bool>, 3> rollAt_;
  std::vector<Solid> solids_;
  std::vector<std::string> faults_;
};
