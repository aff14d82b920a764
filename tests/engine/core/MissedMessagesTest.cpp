/*
 * A message that no component handles is logged with the method and the receiver's name, once for
 * each such pair. The tests send messages to objects with and without a Door, which answers only
 * to "Open", and count exact lines in the captured log. The memory of misses already logged
 * outlives a test, so the fixture clears it before and after each one.
 */
#include "engine/core/MissedMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class Door : public engine::Component {
 public:
  int opened = 0;
  const engine::MethodTable* methods() const override {
    // The table is static, so it is built on the first call, shared by all Doors, and the returned
    // pointer stays valid.
    static const auto table = engine::MethodTable::of<Door>({{"Open", &Door::Open}});
    return &table;
  }
  void Open() { ++opened; }
};

class MissedMessagesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::MissedMessages::forget();
  }
  void TearDown() override {
    engine::MissedMessages::forget();
    EngineTest::TearDown();
  }

  static int count(const engine::LogCapture& log, const std::string& line) {
    int n = 0;
    // Whole lines are compared, so a miss on another object or method is not counted.
    for (const auto& l : log.lines()) n += l == line;
    return n;
  }
};

TEST_F(MissedMessagesTest, AnUnansweredMessageIsSaidOncePerReceiverAndMethod) {
  GameObject* house = GameObject::create("House");
  house->addComponent<Door>();
  GameObject* shed = GameObject::create("Shed");
  shed->addComponent<Door>();
  engine::LogCapture log;

  // Four sends give three lines, because the second "Opem" to House repeats a pair already logged.
  EXPECT_FALSE(house->sendMessage("Opem"));
  EXPECT_FALSE(house->sendMessage("Opem"));
  EXPECT_FALSE(shed->sendMessage("Opem"));
  EXPECT_FALSE(house->sendMessage("Close"));

  EXPECT_EQ(count(log, "no handler for 'Opem' on 'House'"), 1);
  EXPECT_EQ(count(log, "no handler for 'Opem' on 'Shed'"), 1);
  EXPECT_EQ(count(log, "no handler for 'Close' on 'House'"), 1);
}

TEST_F(MissedMessagesTest, AnAnsweredMessageSaysNothing) {
  GameObject* house = GameObject::create("House");
  auto* door = house->addComponent<Door>();
  engine::LogCapture log;
  EXPECT_TRUE(house->sendMessage("Open"));
  EXPECT_EQ(door->opened, 1);
  EXPECT_TRUE(log.lines().empty());
}

// A broadcast reaches many objects that do not care; only a tree where nobody
// answers is a miss, reported on the object it was sent to.
TEST_F(MissedMessagesTest, ABroadcastMissesOnlyWhenNoObjectOfTheTreeAnswers) {
  GameObject* street = GameObject::create("Street");
  // Lamp gets no component, so House alone can answer the broadcast.
  GameObject::create("Lamp", &street->transform());
  GameObject* house = GameObject::create("House", &street->transform());
  auto* door = house->addComponent<Door>();
  engine::LogCapture log;

  EXPECT_TRUE(street->broadcastMessage("Open"));
  EXPECT_EQ(door->opened, 1);
  EXPECT_TRUE(log.lines().empty());

  EXPECT_FALSE(street->broadcastMessage("Knock"));
  EXPECT_FALSE(street->broadcastMessage("Knock"));
  EXPECT_EQ(count(log, "no handler for 'Knock' on 'Street'"), 1);
  // One line in total: Lamp and House add none of their own, and the repeated "Knock" adds none
  // either.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(MissedMessagesTest, ForgettingLetsTheSameMissBeSaidAgain) {
  // No Door is added, so even "Open" goes unanswered here.
  GameObject* house = GameObject::create("House");
  engine::LogCapture log;
  house->sendMessage("Open");
  engine::MissedMessages::forget();
  house->sendMessage("Open");
  EXPECT_EQ(count(log, "no handler for 'Open' on 'House'"), 2);
}

}  // namespace
