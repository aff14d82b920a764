#pragma once
// The menu's free-hoverboard offer: the free-key offer with its own texts,
// a bar that keeps what the opening set, the test variant of the video and
// one hoverboard as the reward.
#include "game/flow/CooldownKey.h"

class CooldownSkis : public CooldownKey {
 public:
  const engine::MethodTable* methods() const override;

 protected:
  const char* Reward() const override { return "Skis"; }
  void SayTitles() override;
  void Wait() override {}
  bool RequestVideo(const std::function<void(bool)>& done) override;
};
