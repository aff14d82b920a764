/*
 * Works out which lanes the hero can still be in at a segment's far end. The constructor cuts the
 * three lanes into half-unit slices, closes those the barriers deny him, then closes rolls that
 * come too soon after a jump, and last tests the coins against the barrier boxes. Later steps read
 * what earlier ones stored, so their order matters. Transfer and DeadEnd then only run Reach over
 * the finished slices for a given set of starting lanes.
 */
#include "game/content/track/LaneStrip.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

template <class... A>
std::string Line(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace

LaneStrip::LaneStrip(const TrackData& track, const SegmentData& segment, const SegmentVariants::Variant& variant)
    : track_(track), length_(segment.length), slices_(static_cast<int>(std::ceil(segment.length / kSlice))) {
  for (int l = 0; l < 3; ++l) {
    open_[l].assign(slices_, true);
    jumpAt_[l].assign(slices_, false);
    rollAt_[l].assign(slices_, false);
  }
  // All barriers go in before the roll rule, which compares marks left by different barriers. A
  // kind the track doesn't know adds nothing.
  for (const PlacedObject* object : variant)
    if (object->type == PlacedType::barrier)
      if (const BarrierKind* kind = track.Barrier(object->kind)) AddBarrier(*object, *kind);
  AddRollAfterJumpRule();
  CheckCoins(variant);
}

std::vector<int> LaneStrip::LanesCovered(const PlacedObject& object, const BarrierKind& kind) const {
  std::vector<int> lanes;
  const float x = object.lane * 5.f;
  // Lane centres lie 5 apart, and half a unit of margin is added to the half width: a barrier 2
  // wide touches only its own lane, one 10 wide in the middle (5.5 > 5) touches all three.
  for (int l = -1; l <= 1; ++l)
    if (std::abs(l * 5.f - x) < kind.size.x / 2 + 0.5f) lanes.push_back(l);
  return lanes;
}

void LaneStrip::Block(int lane, float z0, float z1) {
  // z counts from the segment's centre, so half the length is added first. In a segment 60 long, z
  // 0 to 3 closes slices 60 to 66, the one holding the end included. Parts outside the segment are
  // clamped off.
  const int a = std::max(0, static_cast<int>(std::floor((z0 + length_ / 2) / kSlice)));
  const int b = std::min(slices_ - 1, static_cast<int>(std::floor((z1 + length_ / 2) / kSlice)));
  for (int i = a; i <= b; ++i) open_[lane + 1][i] = false;
}

void LaneStrip::AddBarrier(const PlacedObject& object, const BarrierKind& kind) {
  const float z0 = object.z;
  const float z1 = object.z + kind.size.z;
  const float top = kind.bottom + kind.size.y;
  const HeroReach& hero = track_.hero;
  for (int lane : LanesCovered(object, kind)) {
    solids_.push_back({lane, z0, z1, kind.bottom, top});
    auto mark = [&](std::array<std::vector<bool>, 3>& where) {
      const int a = std::max(0, static_cast<int>(std::floor((z0 + length_ / 2) / kSlice)));
      const int b = std::min(slices_ - 1, static_cast<int>(std::floor((z1 + length_ / 2) / kSlice)));
      for (int i = a; i <= b; ++i) where[lane + 1][i] = true;
    };
    if (kind.speedMove < 0) {
      // It drives toward the hero from where it starts to move; in track
      // terms it sweeps back over the stretch he covers meanwhile.
      const float own = 50 * -kind.speedMove;
      const float share = own / (track_.values.numEditSpeed + own);
      // With an own speed of 25 against a hero speed of 75 the share is a quarter, so a range of
      // 80 gives a sweep of 20.
      const float sweep = hero.rangeRunObj * share;
      if (z0 - sweep < -length_ / 2)
        faults_.push_back(
            Line(kind.name, " in lane ", lane, " at ", z0, " sweeps ", sweep, " back, out of its segment"));
      Block(lane, z0 - sweep, z1);
      continue;
    }
    switch (kind.pass) {
      case PassMode::jump:
        // Low enough to clear, the slice stays open but is marked for the roll rule. Between the
        // two heights he can land on top, so it stays open unmarked. Higher still, it closes.
        if (top <= hero.jumpClearHeight)
          mark(jumpAt_);
        else if (top > hero.jumpOntoHeight)
          Block(lane, z0, z1);
        break;
      case PassMode::roll:
        if (kind.bottom >= hero.rollClearance)
          mark(rollAt_);
        else
          Block(lane, z0, z1);
        break;
      case PassMode::roof:
        if (top > hero.jumpOntoHeight) Block(lane, z0, z1);
        break;
      case PassMode::ramp: break;
      case PassMode::slow:
        // Running into it stops the world until the hero changes lane: as a
        // way through it counts for nothing.
        Block(lane, z0, z1);
        break;
      case PassMode::block: Block(lane, z0, z1); break;
    }
  }
}

// Airborne over a low obstacle he cannot be rolling under a high one just
// after it.
void LaneStrip::AddRollAfterJumpRule() {
  const int reach = static_cast<int>(track_.hero.jumpLength / kSlice);
  for (int l = 0; l < 3; ++l) {
    int lastJump = -1000000;
    for (int i = 0; i < slices_; ++i) {
      if (jumpAt_[l][i]) lastJump = i;
      // Counts from the latest jump slice: with a reach of 12 and that slice at 20, roll slices 21
      // to 32 close. A slice marked for both stays open.
      if (rollAt_[l][i] && !jumpAt_[l][i] && i - lastJump <= reach && lastJump >= 0) open_[l][i] = false;
    }
  }
}

void LaneStrip::CheckCoins(const SegmentVariants::Variant& variant) {
  for (const PlacedObject* object : variant) {
    if (object->type != PlacedType::coins) continue;
    for (int c = 0; c < object->count; ++c) {
      const float z = object->z + c * object->spacing;
      float y = object->height;
      if (object->kind == "arc" && object->count > 1) {
        // Five coins with a peak of 2 rise by 0, 1.5, 2, 1.5 and 0. A single coin skips this, as
        // it would divide by zero.
        const float t = static_cast<float>(c) / static_cast<float>(object->count - 1);
        y += object->peak * 4 * t * (1 - t);
      }
      for (const Solid& s : solids_)
        if (s.lane == object->lane && z > s.z0 - 0.3f && z < s.z1 + 0.3f && y > s.bottom - 0.3f && y < s.top + 0.3f) {
          faults_.push_back(
              Line("a coin at lane ", object->lane, ", z ", z, ", height ", y, " lies inside an obstacle"));
          break;
        }
    }
  }
}

std::vector<bool> LaneStrip::Reach(Lanes start, int* deadEnd) const {
  // Slices a lane change takes, rounded up. At least 1, so that a change reads only slices already
  // worked out for all lanes.
  const int k = std::max(1, static_cast<int>(std::ceil(track_.hero.laneChangeDistance / kSlice)));
  std::array<std::vector<bool>, 3> reach;
  for (auto& r : reach) r.assign(slices_, false);
  // Before slice 0 the starting set answers, so a change may already be under way at the near end.
  auto wasReached = [&](int lane, int i) { return i < 0 ? ((start >> lane) & 1u) != 0 : reach[lane][i]; };
  auto openOver = [&](int lane, int from, int to) {
    for (int i = std::max(0, from); i <= to; ++i)
      if (!open_[lane][i]) return false;
    return true;
  };
  if (deadEnd) *deadEnd = -1;
  for (int i = 0; i < slices_; ++i) {
    bool any = false;
    for (int l = 0; l < 3; ++l) {
      if (!open_[l][i]) continue;
      bool r = wasReached(l, i - 1);
      for (int n : {l - 1, l + 1}) {
        if (r || n < 0 || n > 2) continue;
        // A change ending here needs the neighbour reached k slices ago and both lanes open the
        // whole way across.
        r = wasReached(n, i - k) && openOver(n, i - k, i) && openOver(l, i - k, i);
      }
      reach[l][i] = r;
      any |= r;
    }
    if (!any && deadEnd && *deadEnd < 0) *deadEnd = i;
  }
  std::vector<bool> end(3);
  // A segment with no slices passes the starting lanes straight through.
  for (int l = 0; l < 3; ++l) end[l] = slices_ > 0 ? reach[l][slices_ - 1] : ((start >> l) & 1u) != 0;
  return end;
}

LaneStrip::Lanes LaneStrip::Transfer(Lanes start) const {
  std::vector<bool> end = Reach(start, nullptr);
  Lanes out = 0;
  for (int l = 0; l < 3; ++l)
    if (end[l]) out |= 1u << l;
  return out;
}

int LaneStrip::DeadEnd(Lanes start) const {
  int dead = -1;
  Reach(start, &dead);
  return dead;
}
