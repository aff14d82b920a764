#pragma once
// A coin or key package of the shop, paid for by watching a rewarded video:
// a key package ("key" in its product id) gives one key, any other 1000 coins.
#include <string>

#include "engine/core/Component.h"

class ProductButton : public engine::Component {
 public:
  std::string productID;

  void OnClick();
  // The reward for a watched video (or the refusal for one that was not).
  void CallReward(bool watched);

  const engine::MethodTable* methods() const override;
};
