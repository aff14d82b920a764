#pragma once
// Stand-ins for what the main screen reaches that is not built yet: the
// track reset, the hoverboard model, dialogs, item buttons.
class HeroController;

class MenuPending {
 public:
  static void ResetTerrain();
  static void ShowMissionDialogs();
  static void CreateButtonItemBuys();
  static void CheckAvatarEnemy();
  static void AttachSkis(HeroController& hero);
};
