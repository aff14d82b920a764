#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services {

// The services' command lines: `--name value` or `--name=value`, flags that
// take no value, and --help (or -h), which ends the reading. Each option's
// setter stores its value and says whether it was acceptable.
class OptionReader {
 public:
  using Setter = std::function<bool(const std::string&)>;

  void Value(const std::string& name, Setter set) { values_[name] = std::move(set); }
  void Flag(const std::string& name, bool& on) { flags_[name] = &on; }

  // False with `error` filled for an unknown option, a missing value or one
  // its setter refused. `help` tells whether --help was given.
  bool Read(const std::vector<std::string>& args, bool& help, std::string& error) const;

  // The whole text as a finite number within [low, high] ("inf", "nan" and
  // "2x" are refused); `out` is left alone otherwise.
  static bool Number(const std::string& text, double low, double high, double& out);
  template <class Integer>
  static bool Whole(const std::string& text, Integer low, Integer high, Integer& out) {
    Integer value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
  }

 private:
  std::map<std::string, Setter> values_;
  std::map<std::string, bool*> flags_;
};

}  // namespace services
