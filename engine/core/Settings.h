#pragma once
// Every configurable value has a built-in default, overridden in order by the
// settings file ($XDG_CONFIG_HOME/tramble/settings.ini), then TRAMBLE_*
// environment variables (dataDir → TRAMBLE_DATA_DIR), then --set name=value.
// An unknown name or a malformed value is an error at start.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Settings {
 public:
  enum class Kind { String, Int, Float, Bool };
  // Empty when the value may be used, else why not ("must name a folder").
  using Check = std::function<std::string(const std::string& value)>;
  struct Entry {
    std::string name;
    Kind kind = Kind::String;
    std::string value;  // current value, as text
    std::string defaultValue;
    double min = 0, max = 0;  // numeric bounds (inclusive)
    std::string help;
    std::string source = "default";
    std::string allowed;  // the valid values in words, when a range says too little
    Check extraCheck;     // beyond the kind and range
  };

  static void defineString(const std::string& name, const std::string& def, const std::string& help);
  static void defineInt(const std::string& name, int def, int min, int max, const std::string& help);
  static void defineFloat(const std::string& name, float def, float min, float max, const std::string& help);
  static void defineBool(const std::string& name, bool def, const std::string& help);

  // A further check of every value given (not of the default).
  static void setCheck(const std::string& name, Check check);
  // New bounds for an Int known only once other data is loaded, with the
  // valid values in words; the value already given is checked against them
  // (returns the error, empty when it fits).
  static std::string narrowRange(const std::string& name, int min, int max, const std::string& allowed);
  // "0 to 2" for numbers, or the valid values in words; empty for texts.
  static std::string rangeText(const Entry& entry);

  static bool isDefined(const std::string& name);
  static std::string getString(const std::string& name);
  static int getInt(const std::string& name);
  static float getFloat(const std::string& name);
  static bool getBool(const std::string& name);

  // Sets one value; returns an error message, empty on success.
  static std::string set(const std::string& name, const std::string& value, const std::string& source);

  struct Overrides {
    std::string filePath;                  // empty: no file
    std::vector<std::string> environment;  // "NAME=value" entries (all of them; TRAMBLE_* are used)
    std::vector<std::string> commandLine;  // "name=value" from --set
  };
  // Applies the three layers in order. Returns an error message, empty on success.
  static std::string load(const Overrides& overrides, std::vector<std::string>* warnings = nullptr);

  static std::string defaultFilePath();
  // A settings file larger than this is skipped (with a warning).
  static constexpr std::size_t maxFileBytes = 1 << 20;
  static std::string environmentName(const std::string& name);
  static std::vector<Entry> all();
  // Back to the built-in defaults (tests).
  static void restoreDefaults();

 private:
  static std::map<std::string, Entry>& entries();
};

}  // namespace engine
