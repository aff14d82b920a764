/*
 * Turns a comma-separated script into a list of steps and replays them as queued input events.
 * Parse replaces the whole list; Feed is then called with each frame number in turn. It matches
 * numbers exactly and keeps no record of what it sent, so a skipped number loses its press or
 * release.
 */
#include "app/ScriptedInput.h"

#include <algorithm>
#include <sstream>

#include "engine/input/Input.h"

namespace {
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, sep);) out.push_back(part);
  return out;
}

bool keyOf(const std::string& name, engine::Key& key) {
  using engine::Key;
  static const std::pair<const char*, Key> keys[] = {
      {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Left", Key::Left},
      {"Right", Key::Right},   {"Up", Key::Up},       {"Down", Key::Down}};
  for (const auto& [n, k] : keys)
    if (name == n) return key = k, true;
  return false;
}
}  // namespace

std::string ScriptedInput::Parse(const std::string& script) {
  steps_.clear();
  for (const std::string& item : split(script, ',')) {
    const std::vector<std::string> f = split(item, ':');
    Step s;
    try {
      // Too few fields end in the same handler as stoi and stof, which throw on text that is not a
      // number.
      if (f.size() < 3) throw std::invalid_argument(item);
      s.frame = std::stoi(f[0]);
      if (f[1] == "key") {
        engine::Key k;
        if (!keyOf(f[2], k)) return "unknown key '" + f[2] + "'";
        s.key = static_cast<int>(k);
      } else if (f[1] == "tap" && f.size() == 4) {
        s.tap = true;
        s.x = std::stof(f[2]);
        s.y = std::stof(f[3]);
      } else {
        return "not a step: '" + item + "'";
      }
    } catch (const std::exception&) {
      return "not a step: '" + item + "'";
    }
    steps_.push_back(s);
  }
  return {};
}

void ScriptedInput::Feed(int frame) const {
  const glm::ivec2 screen = engine::Input::screenSize();
  // The canvas is fitted whole and centred: on a 960 x 800 screen the scale is 1 and left is 240,
  // so a tap at 240:400 lands on 480, 400.
  const float scale = std::min(screen.x / 480.f, screen.y / 800.f);
  const float left = (screen.x - 480 * scale) / 2, bottom = (screen.y - 800 * scale) / 2;
  for (const Step& s : steps_) {
    if (s.tap && s.frame == frame) engine::Input::pushPointerDown(left + s.x * scale, bottom + s.y * scale);
    // A tap at frame 120 is released at 121.
    if (s.tap && s.frame + 1 == frame) engine::Input::pushPointerUp(left + s.x * scale, bottom + s.y * scale);
    if (!s.tap && s.frame == frame) engine::Input::pushKey(static_cast<engine::Key>(s.key), true);
    if (!s.tap && s.frame + 1 == frame) engine::Input::pushKey(static_cast<engine::Key>(s.key), false);
  }
}
