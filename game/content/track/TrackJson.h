#pragma once
// One value of the level data, read with a default and a log line for
// anything missing or malformed. The JSON library stays inside the .cpp
// files; this only points at a value of a TrackJsonFile, which must
// outlive it.
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "game/state/GameTypes.h"

class TrackJson {
 public:
  // Every number of the level data has one (documented in the README):
  // a value outside it is refused, with its default in its place.
  struct Range {
    double min, max;
  };

  // `where` names the file and place for the log ("old_town.json: T03").
  TrackJson(const void* value, std::string where) : value_(value), where_(std::move(where)) {}

  bool IsObject() const;
  bool Has(const char* key) const;
  const std::string& Where() const { return where_; }

  // The same value, logged under another name.
  TrackJson At(std::string where) const { return TrackJson(value_, std::move(where)); }
  // The value under `key` (an empty one when absent), logged under `where`.
  TrackJson Child(const char* key, std::string where) const;
  // The entries of the list under `key`; none (and a log line) for a non-list.
  std::vector<TrackJson> Items(const char* key) const;
  // The named members of the object under `key`.
  std::vector<std::pair<std::string, TrackJson>> Members(const char* key) const;

  float Float(const char* key, float fallback, Range range) const;
  int Int(const char* key, int fallback, Range range) const;
  bool Bool(const char* key, bool fallback) const;
  std::string String(const char* key, const std::string& fallback) const;
  std::vector<std::string> Strings(const char* key) const;
  engine::Color Colour(const char* key, engine::Color fallback) const;
  std::vector<engine::Color> Colours(const char* key, std::vector<engine::Color> fallback) const;
  glm::vec3 Vec3(const char* key, glm::vec3 fallback, Range range) const;

  static bool ParseColour(const std::string& text, engine::Color& out);
  static bool ParseItem(const std::string& name, TypeItems& out);
  static bool ParseTypeBarrier(const std::string& name, TypeBarrier& out);
  static bool ParseTypeFalling(const std::string& name, TypeFalling& out);

  void Complain(const std::string& what) const;

 private:
  // The number under `key` when it is one within `range`; else says why.
  bool Number(const char* key, Range range, double& out, const std::string& fallback) const;

 public:
 private:
  const void* value_;
  std::string where_;
};
