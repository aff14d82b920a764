#pragma once
// Every way a segment can turn out once its rolls are made: each object
// with a chance either shows, or gives its place to its stand-by object (or
// to nothing), and so on down the chain.
#include <vector>

#include "game/content/track/SegmentData.h"

class SegmentVariants {
 public:
  using Variant = std::vector<const PlacedObject*>;
  // At most `cap` variants; more would mean a segment too random to read.
  static std::vector<Variant> Of(const SegmentData& segment, std::size_t cap = 4096);

 private:
  static std::vector<Variant> Outcomes(const PlacedObject& object);
};
