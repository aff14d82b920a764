#pragma once
// What a picked coin or key adds to the run, the same whether the hero
// touched it or the magnet brought it in.
class ItemRewards {
 public:
  // One more coin of the run, shown at once on the coin counter.
  static void AddCoin();
  static void AddKey();
};
