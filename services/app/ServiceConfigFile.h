#pragma once

#include <string>
#include <vector>

namespace services {

// The options of a config file (`name = value` lines, the option names of
// --help without their dashes, `#` comments) turned into command-line words,
// so that one parser checks both and the command line can override the file.
class ServiceConfigFile {
 public:
  // Fills `error` (naming the file and line) and returns false when the
  // file cannot be read or a line is not an option.
  static bool Read(const std::string& path, std::vector<std::string>& words, std::string& error);
  static bool ReadText(const std::string& text, const std::string& origin, std::vector<std::string>& words,
                       std::string& error);
};

}  // namespace services
