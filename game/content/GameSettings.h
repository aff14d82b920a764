#pragma once
// The game's own settings (service addresses and the like) and their hand-over
// to the game-state record once the settings are loaded.

void DefineGameSettings();
void ApplyGameSettings();
