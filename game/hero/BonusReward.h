#pragma once
// A prize of the bonus road or of a finished mission or challenge, by kind:
// 1 keys, 2 hoverboards, 3 head starts, 4 score boosters. The stock is saved
// at once, so the prize survives a crash or quitting mid-run.
class BonusReward {
 public:
  static void Grant(int kind, int amount);
};
