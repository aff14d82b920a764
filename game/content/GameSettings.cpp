#include "game/content/GameSettings.h"

#include <string>

#include "engine/core/Settings.h"
#include "game/state/Modules.h"

namespace {
struct Link {
  const char* name;
  std::string* member;
  const char* help;
};
const Link links[] = {
    {"linkPost", &Modules::linkPost, "score service: post the player's record"},
    {"linkGetCountry", &Modules::linkGetCountry, "score service: rivals of the player's country"},
    {"linkGetDataMultiplayer", &Modules::linkGetDataMultiplayer, "score service: the ranking list"},
    {"linkGetMissions", &Modules::linkGetMissions, "mission service: the mission of the day"},
    {"linkGetChallenge", &Modules::linkGetChallenge, "challenge service: the challenge of the day"},
    {"linkIconGame", &Modules::linkIconGame, "address of the game's icon for shared posts"},
    {"linkChange", &Modules::linkChange, "address of the change log page"},
    {"linkStoreGame", &Modules::linkStoreGame, "store page query used by the rate and share actions"},
};
}  // namespace

void DefineGameSettings() {
  for (const auto& l : links) engine::Settings::defineString(l.name, *l.member, l.help);
  engine::Settings::defineFloat("requestTime", Modules::requestTime, 0.01f, 5, "polling interval of a web request, seconds");
  engine::Settings::defineFloat("maxTime", Modules::maxTime, 1, 120, "time-out of a web request, seconds");
  engine::Settings::defineString("trackData", "",
                                 "folder of the level data (empty: the installed share/tramble/track beside the game)");
  engine::Settings::defineInt("trackTheme", -1, -1, 16, "start every run in this theme (-1: where the last run ended)");
}

void ApplyGameSettings() {
  for (const auto& l : links) *l.member = engine::Settings::getString(l.name);
  Modules::requestTime = engine::Settings::getFloat("requestTime");
  Modules::maxTime = engine::Settings::getFloat("maxTime");
}
