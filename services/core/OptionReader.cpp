/*
 * Walks the arguments from left to right, trying each as a flag and then as an option with a
 * value, whose setter runs at once. Options before a failing one have therefore already taken
 * effect when Read returns false.
 */
#include "services/core/OptionReader.h"

#include <cmath>

namespace services {

bool OptionReader::Number(const std::string& text, double low, double high, double& out) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // NaN passes every comparison below by failing it, so it is refused first.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < low || value > high)
    return false;
  out = value;
  return true;
}

bool OptionReader::Read(const std::vector<std::string>& args, bool& help, std::string& error) const {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    if (name == "--help" || name == "-h") {
      help = true;
      return true;
    }
    if (auto flag = flags_.find(name); flag != flags_.end()) {
      *flag->second = true;
      continue;
    }
    std::string value;
    // Only the first "=" splits: "--a=b=c" gives the name "--a" and the value "b=c", and "--a="
    // hands the setter an empty value.
    auto equals = name.find('=');
    if (equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    auto setter = values_.find(name);
    if (setter == values_.end()) {
      error = "unknown option " + name;
      return false;
    }
    if (equals == std::string::npos) {
      if (i + 1 == args.size()) {
        error = "option " + name + " needs a value";
        return false;
      }
      // The next argument is the value whatever it looks like, even "--help"; the increment keeps
      // the loop from reading it again.
      value = args[++i];
    }
    if (!setter->second(value)) {
      error = "bad value for " + name + ": \"" + value + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace services
