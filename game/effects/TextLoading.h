#pragma once
// The word "Loading" in the player's language followed by dots that count
// up to three and start again, so the screen visibly lives while the scene
// loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class TextLoading : public engine::Component {
 public:
  engine::Ref<engine::Text> textLoading;
  std::string originText = "Loading";
  int numDots = 0;

  void CallStart();
  void UpdateText();

  const engine::MethodTable* methods() const override;

 private:
  void Show();
};
