/*
 * Pays the difference between two running totals, so a win that skips milestones is paid for them
 * all.
 */
#include "game/race/RaceMilestones.h"

WinBonus RaceMilestones::Apply(int totalWin, int& bonusWin) {
  static const int paidUpTo[] = {0, 1000, 6000, 16000};  // coins paid once milestone i is reached
  int reached = totalWin >= 30 ? 3 : totalWin >= 10 ? 2 : totalWin >= 3 ? 1 : 0;
  // Clamped to 0..3 because it indexes `paidUpTo`.
  int before = bonusWin < 0 ? 0 : bonusWin > 3 ? 3 : bonusWin;
  if (reached <= before) return {};
  bonusWin = reached;
  static const int milestones[] = {0, 3, 10, 30};
  // Ten wins with `bonusWin` at 1 pay 6000 - 1000 = 5000.
  return {paidUpTo[reached] - paidUpTo[before], milestones[reached]};
}
