// The config file a system service starts from: read into the same options
// as the command line, every option of --help shipped in it.
#include "services/app/ServiceConfigFile.h"
#include "services/app/ServiceSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <regex>
#include <sstream>

namespace services {
namespace {

// The path is a macro the build has to define as a string literal.
std::string ShippedConfig() { return TRAMBLE_SHIPPED_SERVICES_CONFIG; }

TEST(ServiceConfigFileTest, LinesBecomeOptions) {
  std::vector<std::string> words;
  std::string error;
  // Spaces around name and value, the carriage return and a trailing # comment are dropped. A flag
  // set to true becomes the bare option without a value, and only the first = splits a line, so
  // the connection string keeps its own.
  ASSERT_TRUE(
      ServiceConfigFile::ReadText("# comment\n\n  port = 9000  \r\nhost=0.0.0.0 # trailing\n"
                                  "allow-plain-http = true\npostgres = host=db dbname=x\n",
                                  "t.conf", words, error))
      << error;
  EXPECT_EQ(words, (std::vector<std::string>{"--port=9000", "--host=0.0.0.0", "--allow-plain-http",
                                             "--postgres=host=db dbname=x"}));
}

TEST(ServiceConfigFileTest, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // The line number counts blank lines too: the bad line of the second case is reported as 2.
  const Case cases[] = {
      {"port\n", "t.conf:1: port needs a value"},
      {"\n--port = 1\n", "t.conf:2: expected"},
      {"two words = 1\n", "expected"},
      {"allow-plain-http = maybe\n", "takes true or false"},
      {"config = other.conf\n", "command line only"},
      {"= 5\n", "expected"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(ServiceConfigFile::ReadText(c.text, "t.conf", words, error)) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(ServiceConfigFileTest, CommandLineOverridesTheFileAndBadValuesStillRefused) {
  // The process id in the name keeps test processes running at the same time off each other's
  // file.
  std::string path = ::testing::TempDir() + "/tramble-services-" + std::to_string(::getpid()) + ".conf";
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // Parse opens the file.
  std::ofstream(path) << "port = 9000\nrate = 3\n";
  ServiceSettings settings;
  std::string error;
  ASSERT_TRUE(settings.Parse({"--config", path, "--port", "9100"}, error)) << error;
  EXPECT_EQ(settings.http.port, 9100);
  EXPECT_EQ(settings.app.rate, 3);

  // Opening the file again truncates it, so this is now its only line. The error names --port
  // because file lines go through the same checks as command-line words.
  std::ofstream(path) << "port = eighty\n";
  ServiceSettings bad;
  EXPECT_FALSE(bad.Parse({"--config=" + path}, error));
  EXPECT_NE(error.find("--port"), std::string::npos) << error;

  ServiceSettings missing;
  EXPECT_FALSE(missing.Parse({"--config", path + ".gone"}, error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
  std::remove(path.c_str());
}

TEST(ServiceConfigFileTest, ShippedConfigParsesAndListsEveryOption) {
  std::ifstream file(ShippedConfig());
  ASSERT_TRUE(file) << ShippedConfig();
  std::stringstream text;
  text << file.rdbuf();
  ServiceSettings settings;
  std::string error;
  ASSERT_TRUE(settings.Parse({"--config", ShippedConfig()}, error)) << error;
  EXPECT_EQ(settings.store.sqliteFile, "/var/lib/tramble-services/tramble-services.db");

  std::string usage = ServiceSettings::Usage();
  std::regex option("--([a-z-]+)");
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[1];
    // The shipped file need not mention these three; config, for one, is refused inside a config
    // file.
    if (name == "help" || name == "config" || name == "add-picture") continue;
    // An option commented out as "# name =" counts as mentioned. The anchor at a line start keeps
    // a longer name with the same ending from matching, and exactly one space is expected before
    // the =.
    std::regex line("(^|\\n)(# )?" + name + " =");
    EXPECT_TRUE(std::regex_search(text.str(), line)) << "the shipped config does not mention " << name;
  }
}

}  // namespace
}  // namespace services
