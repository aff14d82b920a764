/*
 * Turns config text into "--name=value" words, one line at a time. Read loads the whole file and
 * hands it to ReadText, which needs no file and uses the origin only to prefix errors. Words are
 * appended in line order, and the first bad line ends the reading, leaving earlier words in the
 * list, so a caller must drop them on false.
 */
#include "services/app/ServiceConfigFile.h"

#include <fstream>
#include <sstream>

namespace services {
namespace {

std::string Trim(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Options that take no value: a config line switches them with true or false.
bool IsFlag(const std::string& name) { return name == "allow-plain-http"; }

}  // namespace

bool ServiceConfigFile::Read(const std::string& path, std::vector<std::string>& words, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the config file " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return ReadText(text.str(), path, words, error);
}

bool ServiceConfigFile::ReadText(const std::string& text, const std::string& origin, std::vector<std::string>& words,
                                 std::string& error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::string where = origin + ":" + std::to_string(number) + ": ";
    // A '#' anywhere starts a comment, so no value can contain one. Without a '#', find gives npos
    // and substr keeps the whole line.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    auto equals = line.find('=');
    std::string name = Trim(line.substr(0, equals));
    // Only the first '=' splits, so "postgres = host=db user=x" becomes "--postgres=host=db
    // user=x".
    std::string value = equals == std::string::npos ? "" : Trim(line.substr(equals + 1));
    if (name.empty() || name.rfind("-", 0) == 0 || name.find_first_of(" \t") != std::string::npos) {
      error = where + "expected `option = value`, got \"" + line + "\"";
      return false;
    }
    // Refusing config here keeps files from including each other.
    if (name == "config" || name == "help" || name == "add-picture") {
      error = where + name + " belongs on the command line only";
      return false;
    }
    if (IsFlag(name)) {
      // A bare flag name counts as true. False adds no word, so it does not undo an earlier line
      // that switched the flag on.
      if (value == "true" || value == "yes" || value.empty())
        words.push_back("--" + name);
      else if (value != "false" && value != "no") {
        error = where + name + " takes true or false, got \"" + value + "\"";
        return false;
      }
      continue;
    }
    if (equals == std::string::npos) {
      error = where + name + " needs a value (`" + name + " = ...`)";
      return false;
    }
    words.push_back("--" + name + "=" + value);
  }
  return true;
}

}  // namespace services
