#pragma once
// Fills every hook that has an owner today: the calls that go up the module
// graph from the record, the run and the pages. Called where the main scene
// is built; the hooks left empty belong to parts not built yet (power-ups,
// missions, the race, the advertising bridge's videos and moments) and say
// "not built yet" once when reached.
void InstallGameHooks();
