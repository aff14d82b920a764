// The host answers one object, "AndroidObject": made by every scene, kept
// across loads, never doubled.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/bridge/AdvertisingSystem.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

// Counts by name in the object list instead of asking Instance(), which would hide a duplicate.
// Objects already marked for destruction are skipped, as they can still be in the list.
int Receivers() {
  int n = 0;
  for (const auto& o : engine::World::current().objects())
    if (o->name() == AdAndroidMessage::objectName && !o->isPendingDestroy()) ++n;
  return n;
}

TEST_F(BridgeFixture, OneReceiverAfterTwoSceneLoadsAndItAnnouncedItselfOnce) {
  // Both scenes create a receiver in their builder, so each load tries to make another beside the
  // one that was kept.
  for (const char* scene : {"First", "Second"})
    engine::SceneManager::add(scene, [] {
      engine::GameObject::create("Camera");
      AdAndroidMessage::Create();
    });
  // This host is installed after the fixture's receiver was made and starts with no calls. An
  // onReady found here could only come from a receiver created by the scene loads.
  engine::platform::RecordingHost* fresh = engine::platform::RecordingHost::Install(AdAndroidMessage::objectName);
  AdAndroidMessage* first = receiver;
  engine::SceneManager::loadScene("First");
  Frame();
  engine::SceneManager::loadScene("Second");
  Frame();
  EXPECT_EQ(Receivers(), 1);
  EXPECT_EQ(AdAndroidMessage::Instance(), first);
  EXPECT_TRUE(fresh->callsOf("onReady").empty()) << "only the first one says it is up";

  bool heard = false;
  // A full request and answer through the new host shows that the kept receiver still works,
  // beyond merely existing.
  ASSERT_TRUE(AdvertisingSystem::Video("Key", [&](bool ok) { heard = ok; }));
  fresh->reply("callMsg", "ok");
  Frame();
  EXPECT_TRUE(heard) << "answers still find it";
}

// Doesn't use the fixture, whose SetUp clears the very calls checked here. The process is reset
// before and after, so no receiver or host carries over between tests. onReady must come before
// onChannelInfo.
TEST(Receiver, TheFirstAnnouncesItselfToTheHost) {
  tramble::testing::ResetProcess();
  auto* host = engine::platform::RecordingHost::Install(AdAndroidMessage::objectName);
  AdAndroidMessage::Create();
  EXPECT_EQ(host->calls(),
            (std::vector<engine::platform::RecordingHost::Call>{{"onReady", ""}, {"onChannelInfo", ""}}));
  EXPECT_EQ(AdAndroidMessage::Instance()->initChannel, Channel::Null);
  tramble::testing::ResetProcess();
}

}  // namespace
