/*
 * Takes in players' scores and hands out ranking lists. Post checks the fields one by one, fills a
 * PlayerPost and stores it only when every field has passed. Country and Ranking check their
 * fields, cap the requested length with Limit and turn the store's rows into text through
 * ListReply. Refusals are counted and logged in the shared counters and log, and each kind of
 * request has its own refusal body.
 */
#include "services/app/ScoreService.h"

#include "services/core/FieldRules.h"
#include "services/core/Log.h"
#include "services/core/PlayerKey.h"

#include <algorithm>

namespace services {
namespace {

const char* scoreTable = "useTramble";
constexpr std::size_t scoreDigits = 12;
constexpr std::size_t counterDigits = 6;
constexpr std::size_t limitDigits = 6;

// A request without a single "table" value does not match and is refused by the callers.
bool HasTable(const ServiceRequest& request) { return request.fields.Single("table") == std::string(scoreTable); }

// The game sends "Null" for a missing name or picture; an empty field means the
// same and is stored that way rather than refused.
std::optional<std::string> NullWhenEmpty(const ServiceRequest& request, const char* name) {
  auto value = request.fields.Single(name);
  if (value && value->empty()) return std::string("Null");
  // A missing field stays empty here, unlike a field sent without text, and the caller refuses it.
  return value;
}

// Gives nothing both for a missing field and for one that does not parse, so callers need one
// check for either.
std::optional<std::int64_t> Unsigned(const ServiceRequest& request, const char* name, std::size_t digits) {
  auto value = request.fields.Single(name);
  if (!value) return std::nullopt;
  auto parsed = FieldRules::ParseUnsigned(*value, digits);
  if (!parsed) return std::nullopt;
  return static_cast<std::int64_t>(*parsed);
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, const Clock& clock, ServiceCounters& counters, int listCap)
    : store_(store), clock_(clock), counters_(counters), listCap_(listCap) {}

ServiceReply ScoreService::RefusePost(int status, const std::string& reason) {
  return ServiceReply::Text(status, "Refused: " + reason);
}

// The same body as an empty list; the status alone marks the refusal.
ServiceReply ScoreService::RefuseList(int status) { return ServiceReply::Text(status, "null"); }

ServiceReply ScoreService::Post(const ServiceRequest& request) {
  // Names the bad field in the log and in the reply, but not its value. `who` is the client until
  // the identifier has passed, then the short player key.
  auto refuse = [&](const std::string& field, const std::string& who) {
    counters_.refused++;
    Log::Line("post refused: bad \"" + field + "\" from " + who);
    return RefusePost(400, field);
  };
  if (!HasTable(request)) return refuse("table", request.client);
  auto identifier = request.fields.Single("idUser");
  if (!identifier || !FieldRules::IsDeviceIdentifier(*identifier)) return refuse("idUser", request.client);
  PlayerKey key = PlayerKey::FromIdentifier(*identifier);
  std::string who = "player " + key.Short();

  PlayerPost post;
  // Only the key made from the identifier goes into the record, not the identifier itself.
  post.key = key.Hex();
  auto name = NullWhenEmpty(request, "name");
  if (!name || !FieldRules::IsPlayerName(*name)) return refuse("name", who);
  post.name = *name;
  auto avatar = NullWhenEmpty(request, "avatar");
  if (!avatar || !FieldRules::IsPictureUrl(*avatar)) return refuse("avatar", who);
  post.avatar = *avatar;
  auto country = request.fields.Single("country");
  if (!country || !FieldRules::IsCountry(*country)) return refuse("country", who);
  post.country = *country;
  auto score = Unsigned(request, "score", scoreDigits);
  if (!score) return refuse("score", who);
  post.score = *score;
  auto win = Unsigned(request, "win", counterDigits);
  auto lose = Unsigned(request, "lose", counterDigits);
  auto fail = Unsigned(request, "fail", counterDigits);
  // The first bad field in the order win, lose, fail is named: with lose and fail both bad, the
  // reply says "lose".
  if (!win || !lose || !fail) return refuse(!win ? "win" : !lose ? "lose" : "fail", who);
  post.win = *win;
  post.lose = *lose;
  post.fail = *fail;
  post.postedAt = std::chrono::duration_cast<std::chrono::seconds>(clock_.Now().time_since_epoch()).count();

  store_.Post(post);
  // Reached only when the store call returns; if it throws, the post is not counted and
  // writesFailing keeps its value.
  counters_.postsDone++;
  counters_.writesFailing = false;
  return ServiceReply::Text(200, "Done");
}

std::optional<int> ScoreService::Limit(const ServiceRequest& request) const {
  auto limit = Unsigned(request, "limit", limitDigits);
  if (!limit) return std::nullopt;
  // A longer request is shortened, not refused: with a cap of 100, a limit of 5000 gives 100.
  // Taking the minimum before the cast keeps the value within int.
  return static_cast<int>(std::min<std::int64_t>(*limit, listCap_));
}

// One row per line as name;avatar;score, for example "Ace;Null;1200", with no newline after the
// last. No rows give "null", so the body is never empty.
ServiceReply ScoreService::ListReply(const std::vector<RankRow>& rows) const {
  if (rows.empty()) return ServiceReply::Text(200, "null");
  std::string body;
  for (const auto& row : rows) {
    if (!body.empty()) body += '\n';
    body += row.name + ";" + row.avatar + ";" + std::to_string(row.score);
  }
  return ServiceReply::Text(200, body);
}

ServiceReply ScoreService::Country(const ServiceRequest& request) {
  auto limit = Limit(request);
  auto country = request.fields.Single("country");
  if (!HasTable(request) || !limit || !country || !FieldRules::IsCountry(*country)) {
    counters_.refused++;
    Log::Line("country list refused: bad fields from " + request.client);
    return RefuseList(400);
  }
  // A limit of 0 is valid and is answered with "null" without asking the store.
  if (*limit == 0) return ListReply({});
  // A device that reported no country still gets rivals: the best of everyone.
  if (*country == "Null") return ListReply(store_.TopOverall(*limit));
  return ListReply(store_.TopOfCountry(*country, *limit));
}

ServiceReply ScoreService::Ranking(const ServiceRequest& request) {
  auto limit = Limit(request);
  if (!HasTable(request) || !limit) {
    counters_.refused++;
    Log::Line("ranking refused: bad fields from " + request.client);
    return RefuseList(400);
  }
  if (*limit == 0) return ListReply({});
  return ListReply(store_.TopOverall(*limit));
}

}  // namespace services
