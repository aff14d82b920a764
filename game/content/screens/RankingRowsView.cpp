/*
 * Shows one list of the current RankingBoard as rows of interface objects. Each frame compares the
 * board's revision with the one last drawn and rebuilds the rows only when they differ, then puts
 * in the pictures that have arrived since. The avatar images and their done flags are indexed like
 * the board's full list, not like the visible rows, so that they line up with the picture slots.
 */
#include "game/content/screens/RankingRowsView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/screens/ScreenKit.h"
#include "game/online/AvatarPicture.h"
#include "game/online/RankingBoard.h"
#include "game/state/Modules.h"

using engine::Color;
using engine::TextAnchor;

namespace {
const Color kRow = Color::rgb255(40, 52, 96);
const Color kShaded = Color::rgb255(52, 66, 118);
const Color kOwn = Color::rgb255(255, 214, 64);
const Color kText = Color::rgb255(240, 244, 255);

const std::vector<RankingRow>& RowsOf(const RankingBoard& board, RankingRowsView::List list) {
  return list == RankingRowsView::List::Country ? board.countryRows : board.rows;
}
const std::vector<RankingBoard::PictureSlot>& PicturesOf(const RankingBoard& board, RankingRowsView::List list) {
  return list == RankingRowsView::List::Country ? board.countryPictures : board.pictures;
}
}  // namespace

void RankingRowsView::frame() {
  const RankingBoard* board = RankingBoard::current.get();
  if (!board) return;
  if (board->revision != shownRevision_) Rebuild(*board);
  // The page's set-up shows the loading lines again at every visit.
  if (engine::GameObject* indicator = loading.get()) indicator->setActive(RowsOf(*board, list).empty());
  // Pictures arrive one by one after the rows.
  const auto& slots = PicturesOf(*board, list);
  for (std::size_t i = 0; i < avatars_.size() && i < slots.size(); ++i) {
    // A slot can be missing or still empty, and is then looked at again next frame. Once its
    // picture is used the flag is set, so the sprite is made only once for each build.
    if (avatarSet_[i] || !slots[i] || !slots[i]->has_value()) continue;
    if (engine::Image* avatar = avatars_[i].get()) avatar->sprite = AvatarPicture::ToSprite(**slots[i]);
    avatarSet_[i] = true;
  }
}

void RankingRowsView::Rebuild(const RankingBoard& board) {
  shownRevision_ = board.revision;
  for (engine::Transform* child : transform().children()) engine::Destroy(&child->gameObject());
  const std::vector<RankingRow>& rows = RowsOf(board, list);
  // One entry a list row, as the picture slots are; rows not shown have none.
  avatars_.assign(rows.size(), {});
  // Starts as done for every entry, so frame() passes over rows that are not drawn. The loop below
  // clears the flag for those that are.
  avatarSet_.assign(rows.size(), true);
  // The best rows, and the player's own row in the last place when he is
  // further down the list.
  std::vector<const RankingRow*> shown;
  const RankingRow* own = nullptr;
  for (const RankingRow& row : rows) {
    if (row.own) own = &row;
    if (shown.size() < maxRows) shown.push_back(&row);
  }
  // With maxRows at 10 and the player at rank 37, the tenth row gives way to his. At rank 4 he is
  // already among the shown rows and nothing changes.
  if (own && !shown.empty() && own->rank > shown.back()->rank) shown.back() = own;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const RankingRow& row = *shown[i];
    // The middle of the row, counted down from the top. At a rowHeight of 26 the first two are at
    // -13 and -39, so the bands, 24 high, are placed at -1 and -27 and leave a gap of 2.
    const float y = -rowHeight * (static_cast<float>(i) + 0.5f);
    engine::Transform* parent = &transform();
    const std::string name = "Row" + std::to_string(row.rank);
    engine::Image* band =
        ScreenKit::Picture(name.c_str(), parent, {{0.5f, 1}, {430, rowHeight - 2}, {0, y + rowHeight / 2 - 1}},
                           row.shaded ? kShaded : kRow);
    band->raycastTarget = false;
    engine::Transform* b = &band->transform();
    const Color ink = row.own ? kOwn : kText;
    ScreenKit::Label("Rank", b, {{0, 0.5f}, {44, rowHeight}, {4, 0}}, 17, ink, TextAnchor::MiddleRight)->text =
        std::to_string(row.rank) + ".";
    engine::Image* avatar = ScreenKit::Picture("Avatar", b, {{0, 0.5f}, {rowHeight - 4, rowHeight - 4}, {56, 0}},
                                               Color::rgb255(255, 255, 255));
    if (Modules::iconAvatarNull) avatar->sprite = *Modules::iconAvatarNull;
    avatar->raycastTarget = false;
    ScreenKit::Label("Name", b, {{0, 0.5f}, {220, rowHeight}, {86, 0}}, 17, ink, TextAnchor::MiddleLeft)->text =
        row.name;
    ScreenKit::Label("Score", b, {{1, 0.5f}, {110, rowHeight}, {-8, 0}}, 17, ink, TextAnchor::MiddleRight)->text =
        row.score;
    // The shown pointers lead into the board's own vector, so the subtraction gives the place in
    // the full list. A player moved up from entry 36 keeps index 36 and so gets his own picture,
    // not that of the row he replaced.
    const auto index = static_cast<std::size_t>(shown[i] - rows.data());
    avatars_[index] = avatar;
    avatarSet_[index] = false;
  }
}
