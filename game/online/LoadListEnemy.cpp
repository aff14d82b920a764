/*
 * Fills the rival lists for a run and sets up the panel that shows the first score to beat.
 * CallStart empties the lists, posts the player's record and then fetches the country's scores,
 * while StartRivalPanel separately checks once a second whether rivals have arrived. The two meet
 * only in the lists in Modules, so the panel also appears when the service never answers, with the
 * player's own best as the goal.
 */
#include "game/online/LoadListEnemy.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/online/AvatarPicture.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/RecordPost.h"
#include "game/online/ServiceCall.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {

constexpr const char* kListLimit = "30";

// Returns null for a missing parent, child or component, so callers test just the result.
template <class T>
T* Child(engine::GameObject* parent, const char* name) {
  engine::Transform* t = parent ? parent->transform().find(name) : nullptr;
  return t ? t->gameObject().getComponent<T>() : nullptr;
}

// Works byte by byte. The cast to unsigned char is required, since toupper is undefined for
// negative values, which bytes above 127 are where char is signed.
std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

const engine::MethodTable* LoadListEnemy::methods() const {
  static const auto table = engine::MethodTable::of<LoadListEnemy>(
      {{"CallStart", &LoadListEnemy::CallStart}, {"CheckAvatarEnemy", &LoadListEnemy::CheckAvatarEnemy}});
  return &table;
}

// The three lists share one index and are emptied together, before the check for the rival source,
// so a run without rivals does not keep those of the last one.
void LoadListEnemy::CallStart() {
  // A fetch still running from the last run would fill this run's lists.
  stopRoutine(flow_);
  statusPost = false;
  Modules::fbNameEnemy = {};
  Modules::fbAvatarEnemy = {};
  Modules::fbHighScore = {};
  // Friends (0) have no source in this game: no rivals, no request.
  if (Modules::countryEnemy != 1) return;
  flow_ = startRoutine(PostAndFetch());
}

// One after the other: the scores are asked for only when the posting has ended.
engine::Routine LoadListEnemy::PostAndFetch() {
  co_await RecordPost::Send(statusPost);
  co_await GetScoreCountry();
}

engine::Routine LoadListEnemy::GetScoreCountry() {
  if (Modules::linkGetCountry.empty()) co_return;
  // A device without a country ("Null") gets the best of all players.
  std::string country = SaveLoadData::LoadData(GetCountryPlayer::nameVarCodeCountry, true);
  engine::platform::WebForm form;
  form.add("table", "useTramble").add("limit", kListLimit).add("country", country.empty() ? "Null" : country);
  engine::platform::WebRequest request =
      engine::platform::Platform::current().web().post(Modules::linkGetCountry, form);
  co_await ServiceCall::Await(request);
  // Without a proper answer the lists stay empty, which the panel treats as no rivals. The text is
  // read before the request is released.
  if (ServiceCall::Answered(request)) KeepRivals(ScoreRows::Parse(request.text()), Modules::totalScore);
  request.release();
}

void LoadListEnemy::KeepRivals(const std::vector<ScoreRow>& rows, float best) {
  for (const ScoreRow& row : rows) {
    // Compared as double, because a float cannot hold every whole number above 16777216. A score
    // equal to the best is kept: with a best of 5000, 5000 stays and 4999 goes.
    if (static_cast<double>(row.score) < static_cast<double>(best)) continue;
    // Row order is kept and all three lists grow together. With the best score first, the last
    // entry is the rival closest to the player.
    Modules::fbNameEnemy.push_back(row.name);
    Modules::fbHighScore.push_back(static_cast<float>(row.score));
    Modules::fbAvatarEnemy.push_back(row.picture);
  }
}

void LoadListEnemy::StartRivalPanel() {
  Runtime = 0;
  // Drops a check still pending from an earlier start, which would otherwise run beside the new
  // one and use up the waiting time twice as fast.
  cancelCall("CheckAvatarEnemy");
  callLater("CheckAvatarEnemy", 1);
}

void LoadListEnemy::CheckAvatarEnemy() {
  // Only checks that find no rivals are counted. With maxTime at 5, the checks after 1 to 5
  // seconds keep waiting, and the sixth makes Runtime 6 and shows the panel without rivals.
  if (!Modules::fbHighScore.empty() || ++Runtime > maxTime) {
    Runtime = 0;
    UpdateAvatarEnemy();
    return;
  }
  callLater("CheckAvatarEnemy", 1);
}

void LoadListEnemy::UpdateAvatarEnemy() {
  // The run may have ended during the wait.
  if (Modules::statusGame != StatusGame::play) return;
  engine::GameObject* panel = Modules::panelHighScoreNow.get();
  if (Modules::startViewOnline) {
    if (engine::GameObject* view = Modules::panelViewEnemy.get()) view->setActive(true);
  } else if (panel) {
    panel->setActive(true);
  }
  // The player's own best is the goal unless a rival's score replaces it below.
  Modules::totalScoreNow = Modules::totalScore;
  auto* avatar = Child<engine::Image>(panel, "Avatar");
  auto* name = Child<engine::Text>(panel, "TextHighScore");
  if (!Modules::fbHighScore.empty()) {
    // The default picture goes in first, because the download ends later and changes nothing when
    // it fails.
    if (avatar && Modules::iconAvatarNull) avatar->sprite = *Modules::iconAvatarNull;
    if (!Modules::fbAvatarEnemy.empty()) startRoutine(AvatarPicture::Load(Modules::fbAvatarEnemy.back(), avatar));
    if (name && !Modules::fbNameEnemy.empty()) name->text = Capitals(Modules::fbNameEnemy.back());
    Modules::totalScoreNow = Modules::fbHighScore.back();
  } else if (Modules::fbMyAvatar) {
    if (avatar) avatar->sprite = *Modules::fbMyAvatar;
    if (name) name->text = Capitals(Modules::fbName);
  } else {
    if (avatar && Modules::iconAvatarNull) avatar->sprite = *Modules::iconAvatarNull;
    if (name) name->text = AllLanguages::playHighScore[Modules::indexLanguage];
  }
}
