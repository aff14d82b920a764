#pragma once
// A keyframed clip written as a row of whole-body poses.
#include <string>
#include <vector>

#include "game/content/hero/HeroPose.h"
#include "game/hero/HeroClipSet.h"

class PoseClip {
 public:
  explicit PoseClip(std::string name) : name_(std::move(name)) {}
  PoseClip& key(float time, const HeroPose& pose);
  HeroClip build() const;

 private:
  std::string name_;
  std::vector<std::pair<float, HeroPose>> keys_;
};
