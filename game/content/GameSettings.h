#pragma once
#include <string>
// The game's own settings (service addresses and the like) and their hand-over
// to the game-state record once the settings are loaded.

void DefineGameSettings();
// Once the settings are loaded: the theme setting against the themes the
// loaded level data has. Returns the error, empty when all is well.
std::string CheckGameSettingsAgainstContent();
void ApplyGameSettings();
