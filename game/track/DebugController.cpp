/*
 * Feeds and trims a text used as a log. Two repeating calls, found by name through the method
 * table, drive it: one appends the frame rate if checkFPS is set at start, the other cuts old
 * lines every three seconds, so the text can briefly exceed its limit.
 */
#include "game/track/DebugController.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

const engine::MethodTable* DebugController::methods() const {
  static const auto table = engine::MethodTable::of<DebugController>({
      {"UpdateFPS", &DebugController::UpdateFPS},
      {"TrimLines", &DebugController::TrimLines},
  });
  return &table;
}

void DebugController::started() {
  if (checkFPS) callRepeating("UpdateFPS", 1, 1);
  callRepeating("TrimLines", 3, 3);
}

void DebugController::UpdateFPS() {
  engine::Text* text = textDebug.get();
  const float smooth = engine::Time::smoothDeltaTime();
  // A zero smoothed time, which would divide by zero below, skips this entry.
  if (!text || smooth <= 0) return;
  char fps[32];
  std::snprintf(fps, sizeof fps, "%.1f", 1.f / smooth);
  text->text += "\nFPS:";
  text->text += fps;
}

void DebugController::TrimLines() {
  engine::Text* text = textDebug.get();
  if (!text) return;
  std::vector<std::string> lines;
  std::stringstream in(text->text);
  for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
  // getline yields no final empty line for text ending in a newline, so it is added to survive the
  // rejoin.
  if (!text->text.empty() && text->text.back() == '\n') lines.emplace_back();
  if (lines.size() < 31) return;
  std::string kept;
  // With 31 lines this is 1, which drops just the oldest.
  const std::size_t from = lines.size() - 30;
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (i > from) kept += '\n';
    kept += lines[i];
  }
  text->text = kept;
}
