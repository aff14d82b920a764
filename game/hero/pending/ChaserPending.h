#pragma once
// Stand-ins for the chaser.
class ChaserPending {
 public:
  static void SetNearFarPoint(bool far);
  static void HideMesh();
  static void ReStart(bool near);
};
