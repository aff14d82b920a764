#pragma once
// One level-data file parsed: its text turned into values a TrackJson can
// read. A file that is not valid JSON is said so in the log and reads as
// holding nothing.
#include <memory>
#include <string>

#include "game/content/track/TrackJson.h"

class TrackJsonFile {
 public:
  TrackJsonFile(const std::string& text, std::string name);
  ~TrackJsonFile();
  TrackJsonFile(const TrackJsonFile&) = delete;
  TrackJsonFile& operator=(const TrackJsonFile&) = delete;

  bool Ok() const { return ok_; }
  TrackJson Root() const;
  const std::string& Name() const { return name_; }

  // Deeper nesting refuses the whole file (with a log line naming it).
  static constexpr int maxDepth = 32;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
  std::string name_;
  bool ok_ = false;
};
