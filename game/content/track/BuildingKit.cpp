/*
 * Fills stretches of street with buildings, adding their shapes to the shared body, glow and
 * detail parts. Row cuts a stretch into lots with random measures and passes each to Build, which
 * chooses the style. A style draws its main block first, then the front, windows and roof.
 * Positions across the street go through X, which mirrors them by side: positive distances lead
 * into the building, negative ones out over the street. Sizes and details come from one random
 * source, so the order of draws shapes the whole street.
 */
#include "game/content/track/BuildingKit.h"

#include <algorithm>
#include <cmath>

#include "game/content/track/Palette.h"

using engine::Color;

void BuildingKit::Row(int side, float face, float z0, float z1, float heightScale) {
  float z = z0;
  // A remainder of half a unit or less is left empty.
  while (z < z1 - 0.5f) {
    BuildingSpot s;
    s.side = side;
    s.face = face + random_.Range(0.f, 0.8f);
    s.z0 = z;
    // The last lot is cut off at z1 and may be much shorter than 6. From z = 35 with z1 = 40 it is
    // 5 long, and the loop then ends.
    s.z1 = std::min(z1, z + random_.Range(6.f, 11.f));
    s.depth = random_.Range(8.f, 14.f);
    s.height = random_.Range(look_.buildingMin, look_.buildingMax) * heightScale;
    Build(s);
    z = s.z1 + random_.Range(0.f, 0.4f);
  }
}

void BuildingKit::Build(const BuildingSpot& s) {
  // A style name that is not recognised gives townhouses, without a message.
  if (look_.buildingStyle == "warehouse")
    Warehouse(s);
  else if (look_.buildingStyle == "tower")
    Tower(s);
  else
    Townhouse(s);
}

void BuildingKit::Windows(const BuildingSpot& s, float firstFloor, float floorHeight, float spacing, float litChance,
                          Color frame) {
  ModelKit body = parts_.Body();
  ModelKit glow = parts_.Glow();
  // The pane is 0.12 thick, so this puts its back flush with the wall. For a face at 12 on the
  // left side, x is -11.94.
  const float x = X(s, -0.06f);
  // Floors stop 1.2 below the top, clear of the cornice. A height of 12 with floors every 3 from
  // 4.6 gives rows at 4.6, 7.6 and 10.6.
  for (float y = firstFloor; y < s.height - 1.2f; y += floorHeight)
    for (float z = s.z0 + spacing * 0.75f; z < s.z1 - spacing * 0.5f; z += spacing) {
      // Drawn once for each window. The result picks both the mesh and the colour, so a lit pane
      // goes only into the glow.
      const bool lit = random_.Chance(litChance);
      (lit ? glow : body).Box({x, y, z}, {0.12f, 1.4f, spacing * 0.45f}, lit ? look_.windowLit : look_.window);
      body.Box({X(s, -0.1f), y - 0.78f, z}, {0.14f, 0.14f, spacing * 0.55f}, frame);
    }
}

void BuildingKit::Awning(const BuildingSpot& s, float y) {
  ModelKit body = parts_.Detail();
  const float len = s.z1 - s.z0 - 1;
  // At least two stripes, which also keeps the divisions below from dividing by zero. A length of
  // 7 gives seven stripes of 1 each.
  const int stripes = std::max(2, static_cast<int>(len / 0.9f));
  for (int i = 0; i < stripes; ++i) {
    const float z = s.z0 + 0.5f + (i + 0.5f) * len / stripes;
    body.Box({X(s, -0.9f), y, z}, {1.9f, 0.1f, len / stripes}, i % 2 ? look_.trim : look_.barrierB,
             {0, 0, s.side * -15.f});
  }
}

void BuildingKit::Townhouse(const BuildingSpot& s) {
  ModelKit body = parts_.Body();
  const Color wall = random_.Pick(look_.walls);
  const float len = s.z1 - s.z0, zc = (s.z0 + s.z1) / 2;
  body.Block({X(s, s.depth / 2), 0, zc}, {s.depth, s.height, len}, wall);
  // Shop front, floors, cornice.
  body.Box({X(s, -0.05f), 1.5f, zc}, {0.12f, 2.6f, len - 1.2f}, Palette::Shade(look_.window, 0.8f));
  body.Box({X(s, -0.1f), 3.05f, zc}, {0.25f, 0.3f, len}, look_.trim);
  Windows(s, 4.6f, 3, 2.4f, 0.08f, look_.trim);
  body.Box({X(s, -0.15f), s.height - 0.2f, zc}, {0.4f, 0.4f, len + 0.1f}, look_.trim);
  // A pitched roof along the street, and a chimney or two.
  const float d = s.depth + 0.4f, rise = std::min(4.f, s.depth * 0.45f);
  // The eaves overhang by 0.2 front and back. The rise is capped at 4: a depth of 8 gives 3.6, a
  // depth of 10 would give 4.5 and gets 4.
  const glm::vec2 gable[] = {{-d / 2, 0}, {d / 2, 0}, {0, rise}};
  body.Extrusion({X(s, s.depth / 2), s.height, zc}, gable, len, look_.roof);
  if (random_.Chance(0.7f))
    body.Block({X(s, s.depth * 0.7f), s.height, s.z0 + len * 0.3f}, {0.8f, rise + 0.6f, 0.8f},
               Palette::Shade(wall, 0.8f));
  if (random_.Chance(0.6f)) Awning(s, 2.9f);
}

void BuildingKit::Warehouse(const BuildingSpot& s) {
  ModelKit body = parts_.Body();
  const Color wall = random_.Pick(look_.walls);
  const float len = s.z1 - s.z0, zc = (s.z0 + s.z1) / 2;
  body.Block({X(s, s.depth / 2), 0, zc}, {s.depth, s.height, len}, wall);
  // Brick courses and a big door.
  for (float y = 1; y < s.height - 0.5f; y += 1.6f)
    body.Box({X(s, -0.03f), y, zc}, {0.06f, 0.12f, len}, Palette::Shade(wall, 0.82f));
  body.Box({X(s, -0.06f), 2.2f, zc}, {0.1f, 4.4f, std::min(4.f, len - 1.5f)}, look_.propDark);
  body.Box({X(s, -0.1f), 4.55f, zc}, {0.2f, 0.3f, std::min(4.6f, len - 1)}, look_.trim);
  Windows(s, 6.5f, 3.2f, 2.2f, 0.04f, look_.trim);
  // A sawtooth roof: north lights facing the street.
  const int teeth = std::max(1, static_cast<int>(len / 4));
  for (int i = 0; i < teeth; ++i) {
    const float z = s.z0 + (i + 0.5f) * len / teeth;
    const float w = len / teeth;
    const glm::vec2 tooth[] = {{-w / 2, 0}, {w / 2, 0}, {w / 2, 1.8f}};
    // The quarter turn lays the profile along the street, so the extrusion runs through the
    // building's depth.
    body.Extrusion({X(s, s.depth / 2), s.height, z}, tooth, s.depth, look_.roof, {0, 90, 0});
  }
  if (random_.Chance(0.3f)) {
    ModelKit glow = parts_.Glow();
    glow.Box({X(s, -0.2f), s.height - 1.3f, zc}, {0.15f, 1.1f, len * 0.6f}, look_.propLight);
  }
}

void BuildingKit::Tower(const BuildingSpot& s) {
  ModelKit body = parts_.Body();
  ModelKit glow = parts_.Glow();
  const Color wall = random_.Pick(look_.walls);
  const float len = s.z1 - s.z0, zc = (s.z0 + s.z1) / 2;
  body.Block({X(s, s.depth / 2), 0, zc}, {s.depth, s.height, len}, wall);
  body.Box({X(s, -0.05f), 1.6f, zc}, {0.12f, 2.8f, len - 0.8f}, Palette::Shade(look_.window, 0.7f));
  glow.Box({X(s, -0.1f), 3.2f, zc}, {0.1f, 0.25f, len - 0.8f}, look_.propLight);
  Windows(s, 4.8f, 2.6f, 1.8f, 0.45f, Palette::Shade(wall, 0.7f));
  // Balconies, a rooftop tank, and a shining sign hung over the street.
  for (float y = 6; y < s.height - 3; y += 5.2f)
    if (random_.Chance(0.5f)) body.Box({X(s, -0.5f), y - 1.1f, zc}, {1, 0.15f, len * 0.5f}, Palette::Shade(wall, 0.6f));
  body.Cylinder({X(s, s.depth * 0.6f), s.height + 1, s.z0 + len * 0.35f}, 0.9f, 2, look_.propDark, 8);
  if (random_.Chance(0.75f)) {
    // The upper limit is held at 6 or more so that the range cannot turn round on a low tower: 60%
    // of a height of 8 is only 4.8. The sign's place along the front is guarded in the same way.
    const float y = random_.Range(5.f, std::max(6.f, s.height * 0.6f));
    const Color neon = random_.Chance(0.5f) ? look_.barrierA : look_.barrierB;
    glow.Box({X(s, -0.9f), y, s.z0 + random_.Range(1.f, std::max(1.5f, len - 1))},
             {0.25f, random_.Range(2.f, 4.f), 0.9f}, neon);
    body.Box({X(s, -0.4f), y, s.z0 + 1}, {0.8f, 0.1f, 0.1f}, look_.propDark);
  }
}
