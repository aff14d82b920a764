#pragma once
// Names and rosters from the room service. A name enters the roster, the
// screen and the save store, so it keeps only what all three hold: printable
// ASCII without ";" (the roster's separator), at most 24 characters.
#include <string>
#include <vector>

class RoomNames {
 public:
  static std::string Clean(const std::string& name);
  // The names joined by the separator, one between neighbours.
  static std::string ImportDataArray(const std::vector<std::string>& list, const std::string& separator);
  // Split at every separator character; empty pieces are kept.
  static std::vector<std::string> ExportDataArray(const std::string& text, const std::string& separators);
  // The roster a service's text stands for: split at ";", each name cleaned.
  static std::vector<std::string> Roster(const std::string& dataServer);
};
