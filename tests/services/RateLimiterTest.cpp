/*
 * Checks a token bucket per client against a clock moved by hand, so refills are exact and no test
 * sleeps. Each test drains a bucket with Admit, moves the clock, and looks at the next verdict.
 */
#include "ManualClock.h"

#include "services/http/RateLimiter.h"

#include <gtest/gtest.h>

namespace services {
namespace {

using Verdict = RateLimiter::Verdict;
using namespace std::chrono_literals;

class RateLimiterTest : public testing::Test {
 protected:
  ManualClock clock_;
  // Takes the clock declared above it, so the order of these two members matters.
  RateLimiter limiter_{clock_, 2.0, 5.0};  // 2 a second, bursts of 5
};

TEST_F(RateLimiterTest, BurstPassesThenRefusesAndLogsOncePerRun) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(limiter_.Admit("10.0.0.1"), Verdict::allowed) << i;
  // The first refusal has its own verdict, so a caller can log once per run of refusals.
  EXPECT_EQ(limiter_.Admit("10.0.0.1"), Verdict::refusedFirst);
  EXPECT_EQ(limiter_.Admit("10.0.0.1"), Verdict::refused);
  EXPECT_EQ(limiter_.Admit("10.0.0.1"), Verdict::refused);
}

TEST_F(RateLimiterTest, RefillsAtTheRateAndNeverPastTheBurst) {
  for (int i = 0; i < 6; ++i) limiter_.Admit("a");
  // 0.5 s at 2 tokens a second is exactly one token, so the second call is refused.
  clock_.Advance(500ms);  // one token back
  EXPECT_EQ(limiter_.Admit("a"), Verdict::allowed);
  EXPECT_EQ(limiter_.Admit("a"), Verdict::refusedFirst);

  // An hour would earn 7200 tokens; the cap leaves 5.
  clock_.Advance(1h);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(limiter_.Admit("a"), Verdict::allowed) << i;
  EXPECT_NE(limiter_.Admit("a"), Verdict::allowed);
}

TEST_F(RateLimiterTest, ClientsHaveTheirOwnBuckets) {
  for (int i = 0; i < 6; ++i) limiter_.Admit("a");
  EXPECT_EQ(limiter_.Admit("b"), Verdict::allowed);
}

TEST_F(RateLimiterTest, ClockSteppedBackRefillsNothing) {
  for (int i = 0; i < 5; ++i) limiter_.Admit("a");
  clock_.Advance(-10s);
  EXPECT_NE(limiter_.Admit("a"), Verdict::allowed);
  // The net move is 0.5 s past the drain, which earns one token.
  clock_.Advance(10s + 500ms);  // half a second after the last real refill
  EXPECT_EQ(limiter_.Admit("a"), Verdict::allowed);
}

TEST(RateLimiterOffTest, RateZeroAdmitsEverything) {
  ManualClock clock;
  // A burst of 1 would stop the second call if rate zero did not switch limiting off.
  RateLimiter limiter(clock, 0, 1);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(limiter.Admit("a"), Verdict::allowed);
}

}  // namespace
}  // namespace services
