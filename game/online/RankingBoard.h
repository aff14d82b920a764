#pragma once
// The rankings of the results page: the record is posted (with the same
// bounded retries as at run start), then the best players of all and the
// best of the player's country are fetched and kept as rows with their
// ranks, the shading of every second row, the player's own row marked, and
// one picture slot per row that the row's avatar download fills. The page's
// screen shows what is here and redraws when `revision` moves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/picture/Picture.h"
#include "game/state/Modules.h"

struct RankingRow {
  int rank = 0;  // the line's number from 1, blank lines counted
  std::string name;
  std::string picture;
  std::string score;    // as received
  bool shaded = false;  // every second line, in Modules.colorListLine
  bool own = false;
};

class RankingBoard : public engine::Component {
 public:
  using PictureSlot = std::shared_ptr<std::optional<engine::Picture>>;

  bool statusPost = false;
  std::vector<RankingRow> rows;              // the best of all players
  std::vector<PictureSlot> pictures;         // index-aligned with rows
  std::vector<RankingRow> countryRows;       // the best of the player's country
  std::vector<PictureSlot> countryPictures;  // index-aligned with countryRows
  int revision = 0;                          // moves whenever a list is replaced
  ObjectRef loading;                         // hidden once rows arrive
  // Pictures download only while this screen shows (empty: the results page).
  ObjectRef pictureScreen;
  // The last load of the best of all had no address or no answer (a reply
  // of no rows is not a failure).
  bool failed = false;

  // Starts a new load; a load still running is dropped.
  void PostScoreWorld();
  bool Loading() const { return flow_.isRunning(); }

  // Rows from a ranking reply; "null" and empty give none.
  static std::vector<RankingRow> Rows(const std::string& reply);

  static inline engine::Ref<RankingBoard> current;

 protected:
  void created() override { current = this; }

 private:
  engine::Routine Load();
  engine::Routine LoadCountry();
  void Keep(std::vector<RankingRow> fresh, std::vector<RankingRow>& list, std::vector<PictureSlot>& slots);
  engine::RoutineHandle flow_;
};
