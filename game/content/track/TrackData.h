#pragma once
// Everything the level data says: the streaming values, what the hero can
// get past, the obstacle kinds, and the themes.
#include <map>
#include <string>
#include <vector>

#include "game/content/track/BarrierKind.h"
#include "game/content/track/ThemeData.h"

struct TrackValues {
  float numEditSpeed = 16;
  float pointBySpeed = 1;
  float timeChangeSpeed = 2;
  float stepSpeedMove = 0.005f;
  float destanShowMore = 15;
  int maxShowTerrainFront = 4;
  int maxShowTerrainBack = 4;
};

// What the passability check assumes of the hero, at the worst case (the
// top speed).
struct HeroReach {
  float laneChangeDistance = 5;  // track passing while he moves one lane
  float jumpOntoHeight = 4.5f;   // highest roof he lands on from a jump
  float jumpClearHeight = 2;     // highest obstacle he jumps over
  float rollClearance = 1.2f;    // lowest underside he rolls beneath
  float jumpLength = 18;         // track passing under one jump
  float rangeRunObj = 100;       // where moving obstacles start to drive
};

// The high coins laid while the hero flies, and the magnet's pull.
struct HighItemsValues {
  float heighItems = 21;  // the hero's middle at the flight height of 20
  float farMaxItems = 50;
  int percentItems = 5;
  int coins = 30;
  float magnetRadius = 14;
  float sweepRadius = 3;
  float pullSpeed = 0.6f;  // per physics step
};

struct TrackData {
  TrackValues values;
  HighItemsValues highItems;
  HeroReach hero;
  std::map<std::string, BarrierKind> barriers;
  std::vector<ThemeData> themes;

  const BarrierKind* Barrier(const std::string& name) const {
    auto it = barriers.find(name);
    return it == barriers.end() ? nullptr : &it->second;
  }
};
