/*
 * Filters, joins and splits names byte by byte, without any shared state. Roster combines the
 * other steps: it splits the text at ";" and then cleans each piece.
 */
#include "game/race/RoomNames.h"

std::string RoomNames::Clean(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (c < 0x20 || c > 0x7e || c == ';') continue;
    // Counts kept characters before the trim, so leading spaces use up the limit too.
    if (out.size() == 24) break;
    out.push_back(static_cast<char>(c));
  }
  auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string RoomNames::ImportDataArray(const std::vector<std::string>& list, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? separator : "") + list[i];
  return out;
}

std::vector<std::string> RoomNames::ExportDataArray(const std::string& text, const std::string& separators) {
  // Starting with one piece makes empty text give one empty string, and "a;;b" give "a", "", "b".
  std::vector<std::string> out(1);
  for (char c : text) {
    if (separators.find(c) != std::string::npos)
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

std::vector<std::string> RoomNames::Roster(const std::string& dataServer) {
  std::vector<std::string> names = ExportDataArray(dataServer, ";");
  // A name that cleans to nothing stays as an empty entry, so the others keep their positions.
  for (auto& name : names) name = Clean(name);
  return names;
}
