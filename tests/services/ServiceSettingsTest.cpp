/*
 * Checks how ServiceSettings::Parse fills its fields from command-line arguments and which
 * arguments it refuses, returning false with a message in error. BaseUrl is then asked for the
 * address that parsed settings lead to, and ServiceLinks::Lines for the setting lines built from
 * such an address. Each test makes its own settings, so their order does not matter.
 */
#include "services/app/ServiceLinks.h"
#include "services/app/ServiceSettings.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(ServiceSettingsTest, ParsesBothOptionForms) {
  ServiceSettings settings;
  std::string error;
  // Mixes values given as the next argument with values after an equals sign. The connection
  // string contains equals signs itself and must arrive whole, and --postgres alone also selects
  // the backend.
  ASSERT_TRUE(settings.Parse({"--port", "9000", "--rate=5", "--postgres", "host=db dbname=scores", "--add-picture",
                              "alice.png=/tmp/a.png", "--threads=4"},
                             error))
      << error;
  EXPECT_EQ(settings.http.port, 9000);
  EXPECT_EQ(settings.app.rate, 5);
  EXPECT_EQ(settings.store.backend, "postgresql");
  EXPECT_EQ(settings.store.postgresConninfo, "host=db dbname=scores");
  EXPECT_EQ(settings.store.connections, 4);
  ASSERT_EQ(settings.addPictures.size(), 1u);
  EXPECT_EQ(settings.addPictures[0].second, "/tmp/a.png");
  EXPECT_EQ(settings.BaseUrl(9000), "http://127.0.0.1:9000");
}

TEST(ServiceSettingsTest, RefusesWhatWouldRunUnsafelyOrWrongly) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
  };
  // Each row breaks one rule: 70000, for example, is above the highest port, 65535. NaN has its
  // own rows because less-than and greater-than are both false for it, so a plain range check can
  // let it through.
  const Case cases[] = {
      {"unknown option", {"--colour", "red"}},
      {"missing value", {"--port"}},
      {"port out of range", {"--port", "70000"}},
      {"port not a number", {"--port", "80a"}},
      {"negative rate", {"--rate", "-1"}},
      {"rate not a number", {"--rate", "nan"}},
      {"infinite rate", {"--rate", "inf"}},
      {"burst not a number", {"--burst", "NaN"}},
      {"idle time-out of zero", {"--idle-timeout", "0"}},
      {"unknown store", {"--store", "mongodb"}},
      {"PostgreSQL without connection", {"--store", "postgresql"}},
      {"certificate without key", {"--tls-cert", "c.pem"}},
      {"public address in plain HTTP", {"--host", "0.0.0.0"}},
      {"tiny body cap", {"--max-body", "10"}},
      {"picture without file", {"--add-picture", "alice.png"}},
      {"public url without scheme", {"--public-url", "scores.example.org"}},
  };
  for (const auto& c : cases) {
    // Fresh objects for each row, so a message left by one cannot satisfy the check on the next.
    ServiceSettings settings;
    std::string error;
    EXPECT_FALSE(settings.Parse(c.args, error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
  }
}

TEST(ServiceSettingsTest, PublicAddressIsFineWithTlsOrBehindAProxy) {
  ServiceSettings tls;
  std::string error;
  EXPECT_TRUE(tls.Parse({"--host", "0.0.0.0", "--tls-cert", "c.pem", "--tls-key", "k.pem"}, error)) << error;
  EXPECT_EQ(tls.BaseUrl(443), "https://0.0.0.0:443");
  ServiceSettings proxied;
  EXPECT_TRUE(proxied.Parse({"--host", "::", "--allow-plain-http", "--public-url", "https://s.example.org/"}, error))
      << error;
  // The public URL replaces scheme, host and port, so 8080 does not appear.
  EXPECT_EQ(proxied.BaseUrl(8080), "https://s.example.org/");
}

TEST(ServiceSettingsTest, LinksNameTheGamesSettings) {
  // The base ends in a slash, which must not be doubled when the paths are joined on.
  auto lines = ServiceLinks::Lines("https://s.example.org/");
  std::vector<std::string> expected = {
      "linkPost=https://s.example.org/score/post",
      "linkGetCountry=https://s.example.org/score/country",
      "linkGetDataMultiplayer=https://s.example.org/score/ranking",
      "linkGetMissions=https://s.example.org/offers/missions",
      "linkGetChallenge=https://s.example.org/offers/challenge",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace services
