/*
 * Adds rectangles and triangles to a widget's quad list and measures the area they cover.
 */
#include "engine/ui/UiMesh.h"

#include <glm/common.hpp>

namespace engine {

void UiMesh::addRect(const UiRect& rect, Color color, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight) {
  // Positions grow upwards but v grows downwards, so the bottom corners take the v of
  // uvBottomRight.
  quads.push_back({UiVertex{rect.min, {uvTopLeft.x, uvBottomRight.y}, color},
                   UiVertex{{rect.max.x, rect.min.y}, uvBottomRight, color},
                   UiVertex{rect.max, {uvBottomRight.x, uvTopLeft.y}, color},
                   UiVertex{{rect.min.x, rect.max.y}, uvTopLeft, color}});
}

void UiMesh::addTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) { quads.push_back({a, b, c, c}); }

UiRect UiMesh::bounds() const {
  if (quads.empty()) return {};
  // Starts from a real vertex, since a zero box would stretch the result to the origin.
  UiRect box{quads.front()[0].position, quads.front()[0].position};
  for (const UiQuad& quad : quads)
    for (const UiVertex& v : quad) {
      box.min = glm::min(box.min, v.position);
      box.max = glm::max(box.max, v.position);
    }
  return box;
}

}  // namespace engine
