#pragma once
// A fresh process with the host answered by a recording host and the
// receiver "AndroidObject" in the scene; host answers arrive through the
// frame loop, as they do in the game.
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/platform/RecordingHost.h"
#include "game/bridge/AdAndroidMessage.h"
#include "tests/support/EngineTest.h"

class BridgeFixture : public engine::testing::EngineTest {
 protected:
  engine::platform::RecordingHost* host = nullptr;
  AdAndroidMessage* receiver = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    host = engine::platform::RecordingHost::Install(AdAndroidMessage::objectName);
    receiver = AdAndroidMessage::Create()->getComponent<AdAndroidMessage>();
    host->clearCalls();
  }
  // One frame: the host's answers reach the receiver.
  static void Frame() { engine::Loop::runFrame(1.f / 60); }
};
