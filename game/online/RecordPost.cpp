/*
 * Posts the player's record and tells the caller through a flag whether the service took it. Send
 * reads the device identifier, then for each try waits, builds a form from the Modules record,
 * posts it and compares the reply with "Done". Only a "Done" zeroes the race counters in Modules,
 * so a refused record keeps its counts for a later post.
 */
#include "game/online/RecordPost.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/ServiceCall.h"
#include "game/online/ServiceFields.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {

std::string Country() {
  std::string code = SaveLoadData::LoadData(GetCountryPlayer::nameVarCodeCountry, true);
  return code.empty() ? "Null" : code;
}

}  // namespace

// Powers of two from the second try on: n = 3 gives 2^2 = 4 seconds, so four refused tries spend 7
// seconds on these delays.
float RecordPost::DelayBefore(int n) { return n <= 0 ? 0.f : std::ldexp(1.f, n - 1); }

engine::platform::WebForm RecordPost::Form(const std::string& deviceId) {
  engine::platform::WebForm form;
  form.add("table", "useTramble")
      .add("idUser", deviceId)
      .add("name", ServiceFields::Name(Modules::fbName))
      .add("avatar", ServiceFields::Picture(Modules::fbLinkAvatar))
      .add("score", std::to_string(std::llround(Modules::totalScore)))
      .add("country", Country())
      .add("win", std::to_string(Modules::winNow))
      .add("lose", std::to_string(Modules::loseNow))
      .add("fail", std::to_string(Modules::failNow));
  return form;
}

// `posted` is a reference written after the waits, so the caller's variable must outlive the
// routine.
engine::Routine RecordPost::Send(bool& posted) {
  posted = false;
  const std::string id = engine::platform::Platform::current().device().deviceUniqueIdentifier();
  if (id == "Null") {
    posted = true;
    co_return;
  }
  if (Modules::linkPost.empty()) co_return;
  for (int n = 0; n < maxTries; ++n) {
    if (float delay = DelayBefore(n); delay > 0) co_await engine::WaitSecondsUnscaled{delay};
    // Built anew each try: a race result that came in meanwhile goes along.
    engine::platform::WebRequest request =
        engine::platform::Platform::current().web().post(Modules::linkPost, Form(id));
    co_await ServiceCall::Await(request);
    const bool answered = ServiceCall::Answered(request);
    const std::string reply = answered ? request.text() : std::string();
    // The reply was copied out above, because the request is given up before the text is compared.
    request.release();
    if (reply == "Done") {
      Modules::winNow = Modules::loseNow = Modules::failNow = 0;
      posted = true;
      co_return;
    }
    if (answered) engine::log("score service: record refused (", reply.substr(0, 60), ")");
  }
  engine::log("score service: record not posted after ", maxTries, " tries; kept for the next run");
}
