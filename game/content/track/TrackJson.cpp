/*
 * Turns values of a parsed JSON tree into numbers, texts, colours and vectors, with the caller's
 * default standing in for what is absent or unusable. An absent key is silent; a present value of
 * the wrong kind, or a number out of range, is logged through Complain with its place. Child,
 * Items and Members step down the tree by handing out new readers that point into the same
 * document, so that document has to stay alive and unchanged. The static Parse functions report
 * failure only by returning false.
 */
#include "game/content/track/TrackJson.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"

namespace {

const nlohmann::json& Null() {
  static const nlohmann::json none;
  return none;
}

// What a TrackJson points at; an absent value reads as null.
const nlohmann::json& Value(const void* value) { return value ? *static_cast<const nlohmann::json*>(value) : Null(); }

// Default stream formatting gives six significant digits, so a float default of 0.1 widened to
// double still prints as 0.1 in the log.
std::string Text(double number) {
  std::ostringstream out;
  out << number;
  return out.str();
}

std::string RangeText(TrackJson::Range range) { return Text(range.min) + " to " + Text(range.max); }

bool Within(double number, TrackJson::Range range) {
  return std::isfinite(number) && number >= range.min && number <= range.max;
}

}  // namespace

void TrackJson::Complain(const std::string& what) const { engine::log("Track data: ", where_, ": ", what); }

bool TrackJson::IsObject() const { return Value(value_).is_object(); }

// A key holding null counts as present, so the typed readers log it as the wrong kind instead of
// quietly taking the default.
bool TrackJson::Has(const char* key) const { return Value(value_).is_object() && Value(value_).contains(key); }

// An absent key gives a reader on a null pointer, which Value reads as null: Has is then false for
// any key below it, and the typed readers return their defaults without a log line.
TrackJson TrackJson::Child(const char* key, std::string where) const {
  return TrackJson(Has(key) ? &Value(value_)[key] : nullptr, std::move(where));
}

std::vector<TrackJson> TrackJson::Items(const char* key) const {
  std::vector<TrackJson> out;
  if (!Has(key)) return out;
  const auto& v = Value(value_)[key];
  if (!v.is_array()) {
    Complain(std::string("\"") + key + "\" is not a list");
    return out;
  }
  for (const auto& e : v) out.emplace_back(&e, where_);
  return out;
}

std::vector<std::pair<std::string, TrackJson>> TrackJson::Members(const char* key) const {
  std::vector<std::pair<std::string, TrackJson>> out;
  if (!Has(key)) return out;
  const auto& v = Value(value_)[key];
  if (!v.is_object()) {
    Complain(std::string("\"") + key + "\" is not an object");
    return out;
  }
  // `e` refers to the element inside the document, so its address stays good after this loop. With
  // place "a.json", key "themes" and name "town", the reader logs as "a.json: themes town".
  for (const auto& [name, e] : v.items()) out.emplace_back(name, TrackJson(&e, where_ + ": " + key + " " + name));
  return out;
}

// Callers test Has first: operator[] on a const JSON value is undefined for an absent key. `out`
// is already written when the range check fails, so only the return value tells whether it may be
// used.
bool TrackJson::Number(const char* key, Range range, double& out, const std::string& fallback) const {
  const auto& v = Value(value_)[key];
  if (!v.is_number()) {
    Complain(std::string("\"") + key + "\" is not a number; using " + fallback);
    return false;
  }
  out = v.get<double>();
  if (Within(out, range)) return true;
  Complain(std::string("\"") + key + "\" " + v.dump() + " is outside " + RangeText(range) + "; using " + fallback);
  return false;
}

float TrackJson::Float(const char* key, float fallback, Range range) const {
  double number = 0;
  if (!Has(key) || !Number(key, range, number, Text(fallback))) return fallback;
  return static_cast<float>(number);
}

// Going through double lets 3.0 pass as 3 while 2.5 is refused. The cast is defined only for
// numbers an int can hold, so `range` must lie within int.
int TrackJson::Int(const char* key, int fallback, Range range) const {
  double number = 0;
  if (!Has(key) || !Number(key, range, number, Text(fallback))) return fallback;
  if (number == std::trunc(number)) return static_cast<int>(number);
  Complain(std::string("\"") + key + "\" is not a whole number; using " + Text(fallback));
  return fallback;
}

bool TrackJson::Bool(const char* key, bool fallback) const {
  if (!Has(key)) return fallback;
  const auto& v = Value(value_)[key];
  if (v.is_boolean()) return v.get<bool>();
  Complain(std::string("\"") + key + "\" is not true or false");
  return fallback;
}

std::string TrackJson::String(const char* key, const std::string& fallback) const {
  if (!Has(key)) return fallback;
  const auto& v = Value(value_)[key];
  if (v.is_string()) return v.get<std::string>();
  Complain(std::string("\"") + key + "\" is not a text; using \"" + fallback + "\"");
  return fallback;
}

std::vector<std::string> TrackJson::Strings(const char* key) const {
  std::vector<std::string> out;
  if (!Has(key)) return out;
  const auto& v = Value(value_)[key];
  if (!v.is_array()) {
    Complain(std::string("\"") + key + "\" is not a list");
    return out;
  }
  for (const auto& e : v) {
    if (e.is_string())
      out.push_back(e.get<std::string>());
    else
      Complain(std::string("an entry of \"") + key + "\" is not a text; skipped");
  }
  return out;
}

// "#a0b0c0" gives 160, 176, 192. `out` is left alone on failure.
bool TrackJson::ParseColour(const std::string& text, engine::Color& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned r = 0, g = 0, b = 0;
  // The scan below would also take leading spaces, a sign or a 0x prefix, so the six digits are
  // checked first. The cast matters because isxdigit is undefined for a negative char.
  for (std::size_t i = 1; i < 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  if (std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return false;
  out = engine::Color::rgb255(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
  return true;
}

engine::Color TrackJson::Colour(const char* key, engine::Color fallback) const {
  if (!Has(key)) return fallback;
  const auto& v = Value(value_)[key];
  engine::Color c;
  if (v.is_string() && ParseColour(v.get<std::string>(), c)) return c;
  Complain(std::string("\"") + key + "\" is not a colour like \"#a0b0c0\"; using the default");
  return fallback;
}

std::vector<engine::Color> TrackJson::Colours(const char* key, std::vector<engine::Color> fallback) const {
  if (!Has(key)) return fallback;
  std::vector<engine::Color> out;
  const auto& v = Value(value_)[key];
  if (v.is_array())
    for (const auto& e : v) {
      engine::Color c;
      if (e.is_string() && ParseColour(e.get<std::string>(), c))
        out.push_back(c);
      else
        Complain(std::string("an entry of \"") + key + "\" is not a colour; skipped");
    }
  // A value that is no list, an empty list and a list of only bad entries all end here, so a
  // present key gives an empty result only when the default itself is empty.
  if (out.empty()) {
    Complain(std::string("\"") + key + "\" holds no colour; using the default");
    return fallback;
  }
  return out;
}

glm::vec3 TrackJson::Vec3(const char* key, glm::vec3 fallback, Range range) const {
  if (!Has(key)) return fallback;
  const auto& v = Value(value_)[key];
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
    Complain(std::string("\"") + key + "\" is not three numbers; using the default");
    return fallback;
  }
  // One number out of range refuses the whole vector. The check is made on doubles, before the
  // narrowing to float.
  for (const auto& e : v)
    if (!Within(e.get<double>(), range)) {
      Complain(std::string("\"") + key + "\" " + v.dump() + " has a number outside " + RangeText(range) +
               "; using the default");
      return fallback;
    }
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Names match exactly, case included, and `out` keeps its value when none does. The array size
// must equal the number of rows: a spare slot would hold a null name, and comparing a string with
// that is undefined.
bool TrackJson::ParseItem(const std::string& name, TypeItems& out) {
  static const std::array<std::pair<const char*, TypeItems>, 20> names{{
      {"coin", TypeItems::coin},
      {"key", TypeItems::key},
      {"sneaker", TypeItems::sneaker},
      {"magnet", TypeItems::magnet},
      {"jetpack", TypeItems::jetpack},
      {"trampoline", TypeItems::trampoline},
      {"xpoint", TypeItems::xpoint},
      {"hoverboard", TypeItems::hoverboard},
      {"scoreBooster", TypeItems::scoreBooster},
      {"headStart", TypeItems::headStart},
      {"mysteryBox", TypeItems::mysteryBox},
      {"hoverbike", TypeItems::hoverbike},
      {"balloon", TypeItems::balloon},
      {"missions", TypeItems::missions},
      {"challenge", TypeItems::challenge},
      {"nextGate", TypeItems::nextGate},
      {"roadBonus", TypeItems::roadBonus},
      {"boxBonus", TypeItems::boxBonus},
      {"startTunner", TypeItems::startTunner},
      {"endTunner", TypeItems::endTunner},
  }};
  for (const auto& [n, t] : names)
    if (name == n) {
      out = t;
      return true;
    }
  return false;
}

// An unknown name leaves `out` as it was, so a default set beforehand survives.
bool TrackJson::ParseTypeBarrier(const std::string& name, TypeBarrier& out) {
  if (name == "normal")
    out = TypeBarrier::normal;
  else if (name == "alwaysFall")
    out = TypeBarrier::alwaysFall;
  else if (name == "neverFall")
    out = TypeBarrier::neverFall;
  else if (name == "slowSpeed")
    out = TypeBarrier::slowSpeed;
  else
    return false;
  return true;
}

bool TrackJson::ParseTypeFalling(const std::string& name, TypeFalling& out) {
  if (name == "front")
    out = TypeFalling::front;
  else if (name == "back")
    out = TypeFalling::back;
  else if (name == "backScene")
    out = TypeFalling::backScene;
  else if (name == "policeCatch")
    out = TypeFalling::policeCatch;
  else
    return false;
  return true;
}
