/*
 * Turns each moment of the game into one call on AdvertisingSystem, told apart by the method name,
 * the code sent with it, or both. AdAlert picks one of two texts by the language index, and AdIcon
 * sends the centre of an anchor as text. Nothing is kept between calls.
 */
#include "game/bridge/AdShow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/AD.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/state/Modules.h"

namespace {
// The column of Chinese in the language table.
constexpr int kChinese = 9;

void native(const char* moment) { AdvertisingSystem::Control(AD::Native, moment); }

// Rounds to the nearest whole number, halves away from zero, so 12.5 gives "13" with no decimal
// point.
std::string number(float v) {
  const long long whole = std::llround(v);
  return std::to_string(whole);
}
}  // namespace

void AdShow::AdCom() { native("101"); }
void AdShow::AdLoad() { native("102"); }
void AdShow::AdLoadEnd() { native("144"); }
void AdShow::AdWin() { AdvertisingSystem::Control(AD::TestNative, "103"); }
void AdShow::AdLost() { AdvertisingSystem::Control(AD::TestNative, "104"); }
void AdShow::AdLevelChoose() { native("105"); }
void AdShow::AdHome() { native("106"); }
void AdShow::AdOther() { native("107"); }
void AdShow::AdInGame() { native("108"); }
void AdShow::AdInGamePause() { native("109"); }
void AdShow::AdStartToGame() { native("110"); }
void AdShow::AdPause() { AdvertisingSystem::Control(AD::TestInterstitial); }
void AdShow::AdQuit() { AdvertisingSystem::Control(AD::Quit); }
void AdShow::AdYscl() { AdvertisingSystem::Control(AD::Yscl); }
void AdShow::AdMore() { AdvertisingSystem::Control(AD::MoreExciting); }

bool AdShow::ChineseShown() { return Modules::indexLanguage == kChinese; }

void AdShow::AdAlert(const std::string& ch, const std::string& en) {
  AdvertisingSystem::Alert(ChineseShown() ? ch : en);
}

std::string AdShow::IconParameter(float x, float y, int screenHeight) {
  // Turns a height measured from the bottom into one from the top: x 100.4, y 200 on a screen 720
  // high gives "100_520".
  return number(x) + "_" + number(static_cast<float>(screenHeight) - y);
}

void AdShow::AdIcon(const engine::GameObject& anchor) {
  glm::vec2 at{0, 0};
  if (auto* rect = anchor.getComponent<engine::RectTransform>()) {
    const auto corners = rect->screenCorners();
    // The midpoint of two opposite corners is the centre. Without a RectTransform the point stays
    // at 0, 0.
    at = (corners[0] + corners[2]) * 0.5f;
  }
  AdvertisingSystem::Control(AD::iconNative, IconParameter(at.x, at.y, engine::Screen::size().y));
}
