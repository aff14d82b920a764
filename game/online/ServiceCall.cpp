#include "game/online/ServiceCall.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/state/Modules.h"

engine::Routine ServiceCall::Await(const engine::platform::WebRequest& request) {
  const float step = std::max(Modules::requestTime, 0.01f);
  float waited = 0;
  while (!request.isDone() && waited < Modules::maxTime) {
    co_await engine::WaitSecondsUnscaled{step};
    waited += step;
  }
  if (!request.isDone()) co_await engine::WaitUntil{[&request] { return request.isDone(); }};
}

bool ServiceCall::Answered(const engine::platform::WebRequest& request) {
  if (!request.hasError()) return true;
  // The service answers a refused list with "null" and a 4xx status: that
  // text is still its answer.
  if (request.status() >= 400 && !request.text().empty()) return true;
  engine::log("score service: no answer (", request.error(), ")");
  return false;
}
