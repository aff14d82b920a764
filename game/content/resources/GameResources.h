#pragma once
// Fills the resource holder with what the game is made of: the sound bank
// (built once per process) and the sound players for effects.
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

class ListResourcesGame;

// Every clip by name, made on first use and kept for the process.
const std::map<std::string, engine::AudioClipPtr>& GameSoundBank();
// Starts making the bank on worker threads, so that the window and the
// loading screen need not wait for it; GameSoundBank() then waits for the
// rest, if any. Calling it again, or after the bank is made, does nothing.
void PrepareGameSoundBank();
// True once GameSoundBank() would not wait.
bool GameSoundBankReady();
void FillGameResources(ListResourcesGame& holder);
