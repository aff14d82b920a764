#pragma once

#include "services/app/ServiceCounters.h"
#include "services/core/Clock.h"
#include "services/http/ServiceReply.h"
#include "services/http/ServiceRequest.h"
#include "services/store/ScoreStore.h"

namespace services {

// The record post and the two ranking lists. Replies are what the game parses:
// exactly "Done" for a stored post, rows "name;picture;score" best first for a
// list, "null" for no rows; a refused list is "null" too, so the game never
// mistakes an error text for a row.
class ScoreService {
 public:
  ScoreService(ScoreStore& store, const Clock& clock, ServiceCounters& counters, int listCap);

  ServiceReply Post(const ServiceRequest& request);
  ServiceReply Country(const ServiceRequest& request);
  ServiceReply Ranking(const ServiceRequest& request);

  static ServiceReply RefusePost(int status, const std::string& reason);
  static ServiceReply RefuseList(int status);

 private:
  std::optional<int> Limit(const ServiceRequest& request) const;
  ServiceReply ListReply(const std::vector<RankRow>& rows) const;

  ScoreStore& store_;
  const Clock& clock_;
  ServiceCounters& counters_;
  int listCap_;
};

}  // namespace services
