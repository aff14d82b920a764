#pragma once
// The builders a segment's scenery is written into: what the sun lights,
// what shines, and the finer detail that the lowest effects level leaves
// out (its own lit and shining halves).
#include "engine/render/MeshBuilder.h"
#include "game/content/track/ModelKit.h"

struct SceneryParts {
  engine::MeshBuilder body, glow, detail, detailGlow, water;
  ModelKit Body() { return ModelKit(body); }
  ModelKit Glow() { return ModelKit(glow); }
  ModelKit Detail() { return ModelKit(detail); }
  ModelKit DetailGlow() { return ModelKit(detailGlow); }
  ModelKit Water() { return ModelKit(water); }
};
