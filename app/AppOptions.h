#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct AppOptions {
  bool headless = false;
  bool autoplay = false;
  bool help = false;
  bool listSettings = false;
  bool quiet = false;
  bool verbose = false;      // debug lines too
  bool frameReport = false;  // print boot (and windowed: frame) figures at the end
  std::string frameTrace;    // windowed: write each frame's parts to this file at the end
  float seconds = -1;        // run length (game time headless, real time in a window); negative: the default
  int frames = -1;           // alternative to seconds; with --screenshot, the frame to capture
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string screenshot;
  std::string input;              // with --screenshot: scripted presses and keys (ScriptedInput)
  std::string race;               // a room to race in (RaceDemo); empty: no race
  std::string raceName;           // the player's name in it
  std::vector<std::string> sets;  // name=value
  std::string error;              // non-empty when the command line is wrong
};

AppOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();
