#pragma once
// The icon advertisement's place: its object shows only on a channel that
// shows the icon, and then asks the host for the icon at the anchor's place
// on the screen (the object itself without an anchor).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class AdShowIcon : public engine::Component {
 public:
  engine::Ref<engine::GameObject> anchor;

 protected:
  void started() override;
};
