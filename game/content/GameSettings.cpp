/*
 * Declares the game's settings with their defaults, ranges and checks, and later copies the loaded
 * values into Modules. DefineGameSettings has to run before the settings are loaded,
 * CheckGameSettingsAgainstContent and ApplyGameSettings after. The links table drives both the
 * defining and the copying of the plain addresses. The track, language and demo settings are not
 * copied and stay in engine::Settings.
 */
#include "game/content/GameSettings.h"

#include <string>

#include "engine/core/Settings.h"
#include "engine/platform/UrlPolicy.h"
#include "game/content/track/TrackContent.h"
#include "game/race/RoomAddress.h"
#include "game/state/Modules.h"

namespace {
// One row of the table below.
struct Link {
  const char* name;
  // Used both ways: its value when the settings are defined becomes the default, and the loaded
  // value is written back to it.
  std::string* member;
  const char* help;
  // Rows that leave this out get no check, so they accept any text.
  bool service = false;  // fetched by the game: checked like every address it fetches
};
// A row added here is defined and applied with no further code; set `service` if the game itself
// fetches the address.
const Link links[] = {
    {"linkPost", &Modules::linkPost, "score service: post the player's record", true},
    {"linkGetCountry", &Modules::linkGetCountry, "score service: rivals of the player's country", true},
    {"linkGetDataMultiplayer", &Modules::linkGetDataMultiplayer, "score service: the ranking list", true},
    {"linkGetMissions", &Modules::linkGetMissions, "mission service: the mission of the day", true},
    {"linkGetChallenge", &Modules::linkGetChallenge, "challenge service: the challenge of the day", true},
    {"linkIconGame", &Modules::linkIconGame, "address of the game's icon for shared posts"},
    {"linkChange", &Modules::linkChange, "address of the change log page"},
    {"linkStoreGame", &Modules::linkStoreGame, "store page query used by the rate and share actions"},
};

// Refused at start rather than when first used, mid-game. Empty: offline.
std::string ServiceAddressProblem(const std::string& address) {
  // To the settings check an empty result means accepted, so the prefix below is added only to a
  // real refusal.
  std::string refusal = address.empty() ? std::string() : engine::platform::UrlPolicy::refusal(address);
  return refusal.empty() ? refusal : "is refused: " + refusal;
}

}  // namespace

// Takes its defaults from the current Modules values, so it must come before ApplyGameSettings
// overwrites them.
void DefineGameSettings() {
  for (const auto& l : links) {
    engine::Settings::defineString(l.name, *l.member, l.help);
    if (l.service) engine::Settings::setCheck(l.name, ServiceAddressProblem);
  }
  // Kept out of the links table because its ws or wss address is judged by RoomAddress, not by the
  // policy for web addresses.
  engine::Settings::defineString("linkRoom", Modules::linkRoom,
                                 "room service of the opponent race (ws:// on this machine, else wss://)");
  engine::Settings::setCheck("linkRoom", [](const std::string& address) {
    std::string refusal = address.empty() ? std::string() : RoomAddress::Refusal(address);
    return refusal.empty() ? refusal : "is refused: " + refusal;
  });
  // The lower bound stays above zero, so the game never polls without a pause.
  engine::Settings::defineFloat("requestTime", Modules::requestTime, 0.01f, 5,
                                "polling interval of a web request, seconds");
  engine::Settings::defineFloat("maxTime", Modules::maxTime, 1, 120, "time-out of a web request, seconds");
  engine::Settings::defineString("trackData", "",
                                 "folder of the level data (empty: the installed share/tramble/track beside the game)");
  engine::Settings::defineString(
      "languageData", "",
      "folder of the language files en.json ... vi.json (empty: the installed share/tramble/languages)");
  // Its true range comes with the level data (CheckGameSettingsAgainstContent).
  engine::Settings::defineInt("trackTheme", -1, -1, 1000,
                              "start every run in this theme (-1: where the last run ended)");
  engine::Settings::defineString("demoItem", "",
                                 "hand the hero this pick-up (jetpack, balloon, roadBonus, ...) once the run is on");
  engine::Settings::defineFloat("demoItemAt", 2, 0, 600, "seconds into the run at which demoItem is handed out");
}

// Needs both the settings and the level data loaded, as the number of themes sets the upper limit.
std::string CheckGameSettingsAgainstContent() {
  const auto& themes = TrackContent::Data().themes;
  std::string allowed = "-1 (where the last run ended)";
  // Lists the choices for the error text. Two themes named A and B give "-1 (where the last run
  // ended), 0 (A) or 1 (B)"; the last one is joined with "or".
  for (std::size_t i = 0; i < themes.size(); ++i)
    allowed += (i + 1 == themes.size() ? " or " : ", ") + std::to_string(i) + " (" + themes[i].name + ")";
  // Indices start at 0, so three themes allow -1 to 2, and with no themes only -1 is left.
  return engine::Settings::narrowRange("trackTheme", -1, static_cast<int>(themes.size()) - 1, allowed);
}

// Copies once: a setting changed afterwards does not reach Modules until this runs again.
void ApplyGameSettings() {
  for (const auto& l : links) *l.member = engine::Settings::getString(l.name);
  Modules::linkRoom = engine::Settings::getString("linkRoom");
  Modules::requestTime = engine::Settings::getFloat("requestTime");
  Modules::maxTime = engine::Settings::getFloat("maxTime");
}
