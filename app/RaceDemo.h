#pragma once
// A headless race (--race ROOM): once the menu shows, the game joins room
// ROOM on the room service, or creates it when there is none to join, waits
// for the opponent, races when the room's host starts (the demo player
// steering with --autoplay), and after the result is back on the menu ends
// the program with its report: outcome, frames seen, coins, counters. In a
// window the player steers and stays in the game afterwards.
#include <string>

#include "engine/core/Component.h"

class NetworkMagnager;

class RaceDemo : public engine::Component {
 public:
  std::string room;
  std::string player;      // the name the opponent sees; empty keeps the saved one
  float waitSeconds = 60;  // for an opponent, before giving up
  bool quitAtEnd = true;

  static RaceDemo* Install(const std::string& room, const std::string& player);
  // The race's lines for the run's report.
  std::string Report() const;

 protected:
  void frame() override;

 private:
  enum class Step { boot, joining, creating, waiting, racing, ending, done };

  void Begin(NetworkMagnager& race);
  void Meet(NetworkMagnager& race);
  void Race(NetworkMagnager& race);
  void Finish(const std::string& outcome);

  Step step_ = Step::boot;
  float waited_ = 0;
  std::string outcome_ = "none (no race)";
  std::string role_;
  std::string roster_;
  int framesSeen_ = 0;
  int runCoins_ = 0;
  int bonusCoins_ = 0;
  long long bankedBefore_ = -1;
};
