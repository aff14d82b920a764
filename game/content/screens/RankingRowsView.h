#pragma once
// Draws one of the results page's score lists from the ranking board: a row
// a player (rank, picture, name, score), every second row shaded, the
// player's own row in gold. Rebuilt when the board's lists change; a row's
// picture shows when its download arrives.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class RankingBoard;

class RankingRowsView : public engine::Component {
 public:
  enum class List { Country, World };

  List list = List::World;
  std::size_t maxRows = 4;
  float rowHeight = 24;
  engine::Ref<engine::GameObject> loading;  // shown until the list has rows

 protected:
  void frame() override;

 private:
  void Rebuild(const RankingBoard& board);
  int shownRevision_ = -1;
  std::vector<engine::Ref<engine::Image>> avatars_;
  std::vector<bool> avatarSet_;
};
