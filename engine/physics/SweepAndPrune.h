#pragma once
// The broad phase: boxes kept sorted by the near end of their z range. The
// track scrolls along z, so from one step to the next the order hardly
// changes: each update slides its box to its new place, usually not at all.
// A query walks only the boxes whose z range can reach its own. Boxes much
// longer than the rest (ground strips, side walls) sit in a short list of
// their own so that they do not widen every walk.
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

class SweepAndPrune {
 public:
  using Id = std::uint32_t;  // small dense numbers chosen by the caller

  explicit SweepAndPrune(float longBox = 16.f) : longBox_(longBox) {}

  void insert(Id id, const Aabb& bounds);
  void update(Id id, const Aabb& bounds);
  void remove(Id id);
  bool contains(Id id) const;
  std::size_t size() const { return sorted_.size() + long_.size(); }

  // Appends every id whose bounds overlap the area.
  void query(const Aabb& area, std::vector<Id>& out) const;

 private:
  struct Entry {
    Aabb bounds;
    Id id;
  };
  struct Place {
    bool present = false;
    bool isLong = false;
    std::uint32_t index = 0;
  };

  bool isLong(const Aabb& b) const { return b.max.z - b.min.z > longBox_; }
  void place(Id id, bool isLong, std::uint32_t index);
  void takeOut(Id id);
  void slide(std::uint32_t index);
  void put(std::uint32_t index, const Entry& e);

  float longBox_;
  std::vector<Entry> sorted_;
  std::vector<Entry> long_;
  std::vector<Place> places_;  // by id
  float longestShort_ = 0;     // no box in sorted_ is longer along z
};

}  // namespace engine
