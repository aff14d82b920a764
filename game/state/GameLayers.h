#pragma once

// Names the game's own layers (hero, barriers, terrain, night lights). The
// scene builder calls it at boot; tests that build parts of the game call it
// too, so both always see the same numbers.
void DefineGameLayers();
