#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// Changes the vertices of the widget on the same object after it has built
// them and before they go to the screen: a gradient, a shadow, a wave.
// Every enabled tint on the object runs, in the order they were added.
class VertexTint : public Component {
 public:
  // `rect` is the widget's rectangle in the same local units as the mesh.
  virtual void modify(UiMesh& mesh, const UiRect& rect) = 0;
};

}  // namespace engine
