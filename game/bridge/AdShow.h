#pragma once
// The advertising moments of the game, each one call to the host.
#include <string>

namespace engine {
class GameObject;
}

class AdShow {
 public:
  static void AdCom();      // a menu page or dialog opens
  static void AdLoad();     // the save-store load begins
  static void AdLoadEnd();  // the loading screen hands over to the game
  static void AdWin();      // the save-me offer is shown
  static void AdLost();
  static void AdLevelChoose();
  static void AdHome();  // back on the home screen
  static void AdOther();
  static void AdInGame();
  static void AdInGamePause();
  static void AdStartToGame();
  static void AdPause();  // pause pressed
  static void AdQuit();   // the store's quit flow; the host ends the game
  static void AdYscl();   // the privacy-policy page
  static void AdMore();   // the store's more-games page
  // A message box in Chinese or in English, by the language shown.
  static void AdAlert(const std::string& ch, const std::string& en);
  // The icon advertisement at an anchor's place on the screen, sent as
  // x + "_" + (screen height - y).
  static void AdIcon(const engine::GameObject& anchor);

  static bool ChineseShown();
  // The icon parameter of a point in screen pixels (origin at the bottom).
  static std::string IconParameter(float x, float y, int screenHeight);
};
