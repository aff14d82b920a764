#pragma once
// Stand-ins for the screens, dialogs, panels and effects the hero reaches.
#include <string_view>

class ScreensPending {
 public:
  static void ShowMissionsChallenge();
  static void ButtonStopRecord();
  static void AdWin();
  // In-run item panels: none exist yet, so nothing holds a flight up.
  static bool HasItemPanel(std::string_view codeItemNow);
  static void ResetHeightFog();
};
