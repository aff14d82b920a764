#pragma once
// Fills the resource holder with what the game is made of: the sound bank
// (built once per process) and the sound players for effects.
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

class ListResourcesGame;

// Every clip by name, made on first use and kept for the process.
const std::map<std::string, engine::AudioClipPtr>& GameSoundBank();
void FillGameResources(ListResourcesGame& holder);
