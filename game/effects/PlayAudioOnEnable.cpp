/*
 * Plays the shared bonus clip whenever the component is enabled.
 */
#include "game/effects/PlayAudioOnEnable.h"

#include "game/state/Modules.h"

void PlayAudioOnEnable::enabled() { Modules::PlayAudioClipFree(Modules::audioBonusText, false); }
