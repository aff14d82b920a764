#pragma once
// A clean world and game-state record, with two sound players handed to the
// record so the sound routine has somewhere to play.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/state/Modules.h"
#include "tests/support/EngineTest.h"

class EffectsFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Audio::open(engine::AudioBackend::Pulled);
    auto* holder = engine::GameObject::create("Sounds");
    for (auto*& p : players) {
      p = holder->addComponent<engine::AudioSource>();
      Modules::audioSource.push_back(p);
    }
  }
  void TearDown() override { EngineTest::TearDown(); }

  static AudioClipRef clip(const char* name) {
    return engine::AudioClip::fromFloat(name, std::vector<float>(44100, 0.1f));
  }
  static void wait(float seconds, float dt = 0.01f) { engine::Loop::runSeconds(seconds, dt); }

  // The player that took the last sound, or null when none plays.
  engine::AudioSource* playing() const {
    for (auto* p : players)
      if (p->isPlaying()) return p;
    return nullptr;
  }
  void stopSounds() {
    for (auto* p : players) p->stop();
  }

  engine::AudioSource* players[2] = {};
};
