/*
 * Combines the possible outcomes of each object in turn, so two objects that may each be absent
 * give four variants.
 */
#include "game/content/track/SegmentVariants.h"

std::vector<SegmentVariants::Variant> SegmentVariants::Outcomes(const PlacedObject& object) {
  std::vector<Variant> out;
  // At 0 only the stand-by remains, at 100 only the object.
  if (object.percent > 0) out.push_back({&object});
  if (object.percent < 100) {
    if (object.other)
      for (Variant& v : Outcomes(*object.other)) out.push_back(std::move(v));
    else
      out.push_back({});
  }
  return out;
}

std::vector<SegmentVariants::Variant> SegmentVariants::Of(const SegmentData& segment, std::size_t cap) {
  // One empty variant to start from, since joining onto an empty list would yield nothing.
  std::vector<Variant> all{{}};
  for (const PlacedObject& object : segment.objects) {
    std::vector<Variant> outcomes = Outcomes(object);
    std::vector<Variant> next;
    for (const Variant& base : all)
      for (const Variant& o : outcomes) {
        if (next.size() >= cap) return next;
        Variant v = base;
        v.insert(v.end(), o.begin(), o.end());
        next.push_back(std::move(v));
      }
    all = std::move(next);
  }
  return all;
}
