#pragma once
// Reading single values out of the level data's JSON with a default and a
// log line for anything missing or malformed. Only for the .cpp files of the
// reader: it carries nlohmann/json.
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/state/GameTypes.h"

class TrackJson {
 public:
  // `where` names the file and place for the log ("old_town.json: T03").
  TrackJson(const nlohmann::json& node, std::string where) : node_(node), where_(std::move(where)) {}

  bool Has(const char* key) const { return node_.is_object() && node_.contains(key); }
  const nlohmann::json& Node() const { return node_; }
  const std::string& Where() const { return where_; }

  float Float(const char* key, float fallback) const;
  int Int(const char* key, int fallback) const;
  bool Bool(const char* key, bool fallback) const;
  std::string String(const char* key, const std::string& fallback) const;
  std::vector<std::string> Strings(const char* key) const;
  engine::Color Colour(const char* key, engine::Color fallback) const;
  std::vector<engine::Color> Colours(const char* key, std::vector<engine::Color> fallback) const;
  glm::vec3 Vec3(const char* key, glm::vec3 fallback) const;

  static bool ParseColour(const std::string& text, engine::Color& out);
  static bool ParseItem(const std::string& name, TypeItems& out);
  static bool ParseTypeBarrier(const std::string& name, TypeBarrier& out);
  static bool ParseTypeFalling(const std::string& name, TypeFalling& out);

  void Complain(const std::string& what) const;

 private:
  const nlohmann::json& node_;
  std::string where_;
};
