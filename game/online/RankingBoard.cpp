/*
 * Loads the world list and then the country list of best scores, and keeps each as rows with a
 * matching set of picture slots. PostScoreWorld starts the chain, in which the player's record is
 * posted before either list is requested. Both replies go through Rows, which marks the player's
 * own row, and Keep, which swaps the list in and starts its pictures. A reply without rows leaves
 * the former list in place.
 */
#include "game/online/RankingBoard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/online/AvatarPicture.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/RecordPost.h"
#include "game/online/ScoreRows.h"
#include "game/online/ServiceCall.h"
#include "game/online/ServiceFields.h"
#include "game/progression/SaveLoadData.h"

std::vector<RankingRow> RankingBoard::Rows(const std::string& reply) {
  const std::string me = ServiceFields::Name(Modules::fbName);
  // Rounded to a whole number so that it can be compared exactly with a row's score.
  const long long best = std::llround(Modules::totalScore);
  std::vector<RankingRow> out;
  bool ownFound = false;
  for (const ScoreRow& row : ScoreRows::Parse(reply)) {
    RankingRow r{row.line + 1, row.name, row.picture, row.scoreText, row.line % 2 == 1, false};
    // The list carries no identifier: the player is the first row with his
    // name and best score.
    if (!ownFound && row.name == me && row.score == best) ownFound = r.own = true;
    out.push_back(std::move(r));
  }
  return out;
}

// Stops a load still under way, so that two of them do not write the same lists in turn.
void RankingBoard::PostScoreWorld() {
  stopRoutine(flow_);
  flow_ = startRoutine(Load());
}

engine::Routine RankingBoard::Load() {
  // Without a link the world list counts as failed at once, but the record is still posted and the
  // country list still loaded.
  failed = Modules::linkGetDataMultiplayer.empty();
  co_await RecordPost::Send(statusPost);
  if (!Modules::linkGetDataMultiplayer.empty()) {
    engine::platform::WebForm form;
    form.add("table", "useTramble").add("limit", "30");
    engine::platform::WebRequest request =
        engine::platform::Platform::current().web().post(Modules::linkGetDataMultiplayer, form);
    co_await ServiceCall::Await(request);
    failed = !ServiceCall::Answered(request);
    // The text is copied out because the request is released before the rows are built.
    const std::string reply = failed ? std::string() : request.text();
    request.release();
    std::vector<RankingRow> fresh = Rows(reply);
    // No rows leaves what was there and the loading text.
    if (!fresh.empty()) {
      Keep(std::move(fresh), rows, pictures);
      if (engine::GameObject* indicator = loading.get()) indicator->setActive(false);
    }
  }
  co_await LoadCountry();
}

// Has no effect on `failed` or the loading indicator, which follow the world list alone.
engine::Routine RankingBoard::LoadCountry() {
  if (Modules::linkGetCountry.empty()) co_return;
  // A device without a country gets the best of everyone, as the rivals do.
  const std::string country = SaveLoadData::LoadData(GetCountryPlayer::nameVarCodeCountry, true);
  engine::platform::WebForm form;
  form.add("table", "useTramble").add("limit", "30").add("country", country.empty() ? "Null" : country);
  engine::platform::WebRequest request =
      engine::platform::Platform::current().web().post(Modules::linkGetCountry, form);
  co_await ServiceCall::Await(request);
  const std::string reply = ServiceCall::Answered(request) ? request.text() : std::string();
  request.release();
  std::vector<RankingRow> fresh = Rows(reply);
  if (!fresh.empty()) Keep(std::move(fresh), countryRows, countryPictures);
}

// Rows and slots share one index. Each list gets newly made slots, so a picture still downloading
// for the former list ends up in its old slot and not beside another player's row.
void RankingBoard::Keep(std::vector<RankingRow> fresh, std::vector<RankingRow>& list, std::vector<PictureSlot>& slots) {
  list = std::move(fresh);
  slots.clear();
  for (std::size_t i = 0; i < list.size(); ++i) slots.push_back(std::make_shared<std::optional<engine::Picture>>());
  ++revision;
  // Pictures only while the screen that shows them is up.
  engine::GameObject* page = pictureScreen ? pictureScreen.get() : Modules::containAchievement.get();
  // With the page hidden the slots stay empty; the rows are kept all the same.
  if (!page || !page->activeInHierarchy()) return;
  // No element is given as target, so a picture goes only into its slot.
  for (std::size_t i = 0; i < list.size(); ++i) startRoutine(AvatarPicture::Load(list[i].picture, nullptr, slots[i]));
}
