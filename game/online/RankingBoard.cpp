#include "game/online/RankingBoard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/online/AvatarPicture.h"
#include "game/online/RecordPost.h"
#include "game/online/ScoreRows.h"
#include "game/online/ServiceCall.h"
#include "game/online/ServiceFields.h"

std::vector<RankingRow> RankingBoard::Rows(const std::string& reply) {
  const std::string me = ServiceFields::Name(Modules::fbName);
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

void RankingBoard::PostScoreWorld() {
  stopRoutine(flow_);
  flow_ = startRoutine(Load());
}

engine::Routine RankingBoard::Load() {
  co_await RecordPost::Send(statusPost);
  if (Modules::linkGetDataMultiplayer.empty()) co_return;
  engine::platform::WebForm form;
  form.add("table", "useTramble").add("limit", "30");
  engine::platform::WebRequest request =
      engine::platform::Platform::current().web().post(Modules::linkGetDataMultiplayer, form);
  co_await ServiceCall::Await(request);
  const std::string reply = ServiceCall::Answered(request) ? request.text() : std::string();
  request.release();
  std::vector<RankingRow> fresh = Rows(reply);
  // No rows leaves what was there and the loading text.
  if (fresh.empty()) co_return;
  rows = std::move(fresh);
  pictures.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) pictures.push_back(std::make_shared<std::optional<engine::Picture>>());
  if (engine::GameObject* indicator = loading.get()) indicator->setActive(false);
  engine::GameObject* page = Modules::containAchievement.get();
  if (!page || !page->activeInHierarchy()) co_return;
  for (std::size_t i = 0; i < rows.size(); ++i)
    startRoutine(AvatarPicture::Load(rows[i].picture, nullptr, pictures[i]));
}
