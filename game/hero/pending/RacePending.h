#pragma once
// Stand-ins for the opponent race.
class RacePending {
 public:
  static void ResetRoom();
  static void CancelRoom();
};
