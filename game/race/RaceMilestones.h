#pragma once
// Coin bonuses for race wins at 3, 10 and 30 wins. Every path through the
// three milestones pays 16000 in all, however many a single win skips.
struct WinBonus {
  int coins = 0;
  int milestone = 0;  // 3, 10 or 30; 0 when nothing is due
};

class RaceMilestones {
 public:
  // `totalWin` is the count with this win in it; `bonusWin` (0 none, 1, 2, 3:
  // the highest milestone paid) is raised when a bonus is due.
  static WinBonus Apply(int totalWin, int& bonusWin);
};
