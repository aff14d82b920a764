/*
 * Turns each prop into a few boxes, cylinders and spheres at segment-local positions, coloured
 * mostly from the theme's look. Kerbside walks one side of the road and passes names to Prop,
 * which picks the method that draws them; the larger props are called directly by the scenery.
 * Street furniture goes into the detail builders, while cranes, containers, boats and clouds go
 * into the body. Random choices draw from one shared generator, so adding or reordering a draw
 * changes what later calls produce.
 */
#include "game/content/track/PropKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "game/content/track/Palette.h"

using engine::Color;

// Starts at a random entry of the theme's list and then cycles through it in order. The first prop
// stands half a spacing in: from -20 to 20 with spacing 8 they land near -16, -8, 0, 8 and 16,
// each moved by up to 0.5. The early return for an empty list also keeps the modulo from dividing
// by zero.
void PropKit::Kerbside(int side, float x, float z0, float z1, float spacing) {
  if (look_.props.empty()) return;
  int i = random_.Range(0, static_cast<int>(look_.props.size()));
  for (float z = z0 + spacing / 2; z < z1; z += spacing, ++i)
    Prop(look_.props[i % look_.props.size()], side, x, z + random_.Range(-0.5f, 0.5f));
}

// Trees and stalls are pushed outward from the kerb line by their own offset. The name "none"
// draws nothing yet takes its turn in the list, which leaves a gap in the row.
void PropKit::Prop(const std::string& name, int side, float x, float z) {
  if (name == "lamp")
    Lamp(side, x, z);
  else if (name == "tree")
    Tree(x + side * 0.6f, z);
  else if (name == "bench")
    Bench(side, x, z);
  else if (name == "bollard")
    Bollard(x, z);
  else if (name == "planter")
    Planter(x, z);
  else if (name == "stall")
    Stall(side, x + side * 0.8f, z);
  else if (name == "none")
    return;
  else {
    // One flag for the whole program: after the first unknown name, later ones are skipped without
    // a log line, even if they differ.
    static bool logged = false;
    if (!logged) engine::log("Track data: unknown prop \"", name, "\" is left out");
    logged = true;
  }
}

// Side points away from the road, so subtracting it reaches towards the road. At x 9.5 on side 1
// the arm spans 8.25 to 9.55 and the light hangs at 8.3.
void PropKit::Lamp(int side, float x, float z) {
  ModelKit d = parts_.Detail();
  d.Cylinder({x, 2.8f, z}, 0.1f, 5.6f, look_.propDark, 6);
  d.Box({x - side * 0.6f, 5.5f, z}, {1.3f, 0.1f, 0.1f}, look_.propDark);
  d.Cylinder({x, 0.2f, z}, 0.22f, 0.4f, look_.propDark, 6);
  parts_.DetailGlow().Sphere({x - side * 1.2f, 5.3f, z}, 0.28f, look_.propLight, 6);
}

void PropKit::Tree(float x, float z, float size) {
  ModelKit d = parts_.Detail();
  d.Cylinder({x, 1.2f * size, z}, 0.18f * size, 2.4f * size, Color::rgb255(110, 80, 60), 6);
  d.Sphere({x, 3.3f * size, z}, 1.5f * size, look_.foliage, 7);
  d.Sphere({x + 0.6f * size, 3.9f * size, z - 0.4f * size}, 1.0f * size, Palette::Shade(look_.foliage, 1.12f), 6);
}

void PropKit::Bench(int side, float x, float z) {
  ModelKit d = parts_.Detail();
  d.Box({x, 0.5f, z}, {0.6f, 0.1f, 1.8f}, look_.trim);
  d.Box({x + side * 0.3f, 0.9f, z}, {0.1f, 0.6f, 1.8f}, look_.trim);
  for (float dz : {-0.8f, 0.8f}) d.Box({x, 0.25f, z + dz}, {0.5f, 0.5f, 0.1f}, look_.propDark);
}

void PropKit::Bollard(float x, float z) {
  ModelKit d = parts_.Detail();
  d.Cylinder({x, 0.45f, z}, 0.25f, 0.9f, look_.propDark, 8);
  d.Cylinder({x, 0.95f, z}, 0.3f, 0.12f, look_.barrierA, 8);
}

void PropKit::Planter(float x, float z) {
  ModelKit d = parts_.Detail();
  d.Block({x, 0, z}, {1.2f, 0.7f, 1.2f}, look_.trim);
  d.Sphere({x, 1.0f, z}, 0.6f, look_.foliage, 6);
  d.Sphere({x + 0.3f, 1.15f, z}, 0.25f, look_.barrierB, 5);
}

void PropKit::Stall(int side, float x, float z) {
  ModelKit d = parts_.Detail();
  d.Block({x, 0, z}, {1.6f, 1.0f, 2.6f}, look_.vehicle);
  for (float dx : {-0.7f, 0.7f})
    for (float dz : {-1.2f, 1.2f}) d.Cylinder({x + dx, 1.4f, z + dz}, 0.05f, 2.8f, look_.propDark, 5);
  // Four strips of 0.65 fill the 2.6 depth, centred at -0.975, -0.325, 0.325 and 0.975. The tilt
  // takes its sign from side, so stalls across the road mirror each other.
  for (int i = 0; i < 4; ++i)
    d.Box({x, 2.85f, z - 1.3f + 0.65f * i + 0.325f}, {2.0f, 0.1f, 0.65f}, i % 2 ? look_.trim : look_.barrierB,
          {0, 0, side * 12.f});
  ModelKit g = parts_.DetailGlow();
  for (int i = 0; i < 3; ++i) g.Sphere({x - side * 1.0f, 2.6f, z - 1 + i}, 0.12f, look_.propLight, 5);
  for (int i = 0; i < 4; ++i)
    d.Sphere({x - 0.3f + 0.2f * i, 1.15f, z - 0.8f + 0.5f * i}, 0.22f, i % 2 ? look_.barrierA : look_.foliage, 5);
}

void PropKit::Crane(int side, float x, float z) {
  ModelKit b = parts_.Body();
  const Color yellow = look_.barrierA;
  for (float dx : {-1.5f, 1.5f})
    for (float dz : {-1.5f, 1.5f}) b.Box({x + dx, 9, z + dz}, {0.3f, 18, 0.3f}, yellow);
  for (float y = 3; y < 18; y += 3) b.Box({x, y, z}, {3.3f, 0.2f, 3.3f}, yellow);
  b.Block({x, 18, z}, {3.6f, 2.2f, 3.6f}, Palette::Shade(yellow, 0.85f));
  // Reaches out towards the road: for x 26 on side 1 it spans 7 to 29. The thin cable hangs at 12,
  // its top at 20.5 running into this beam's underside at 20.2.
  b.Box({x - side * 8, 20.6f, z}, {22, 0.8f, 1.2f}, yellow);
  b.Block({x + side * 4, 19.5f, z}, {2.5f, 2.0f, 2.2f}, look_.propDark);
  b.Box({x - side * 14, 16, z}, {0.08f, 9, 0.08f}, look_.propDark);
}

void PropKit::ContainerStack(int side, float x, float z) {
  ModelKit b = parts_.Body();
  // The upper bound is exclusive, so stacks are one to three high.
  const int levels = random_.Range(1, 4);
  for (int i = 0; i < levels; ++i) {
    const Color c = random_.Pick(look_.walls);
    b.Block({x + side * random_.Range(-0.3f, 0.3f), i * 2.6f, z}, {2.4f, 2.5f, 6}, c);
    b.Box({x - side * 1.22f, i * 2.6f + 1.25f, z}, {0.05f, 2.1f, 5.6f}, Palette::Shade(c, 0.8f));
  }
}

void PropKit::Boat(int side, float x, float z) {
  ModelKit b = parts_.Body();
  const glm::vec2 hull[] = {{-2.2f, 0}, {2.2f, 0}, {2.8f, 1.4f}, {-2.8f, 1.4f}};
  b.Extrusion({x, -2.2f, z}, hull, 12, look_.barrierB);
  b.Block({x, -0.8f, z + 2}, {3.2f, 2.4f, 4}, look_.trim);
  // Slightly larger than the cabin and shifted 0.1 towards the road, so the band stands proud on
  // that side and at both ends instead of sharing the cabin's faces.
  b.Box({x - side * 0.1f, 1.1f, z + 2}, {3.25f, 0.5f, 4.05f}, look_.window);
  b.Cylinder({x, 2.6f, z + 1}, 0.4f, 2, look_.barrierA, 8);
}

void PropKit::Fountain(float x, float z) {
  ModelKit d = parts_.Detail();
  d.Cylinder({x, 0.3f, z}, 2.4f, 0.6f, look_.trim, 12);
  parts_.Water().Cylinder({x, 0.62f, z}, 2.1f, 0.06f, Color::rgb255(110, 170, 210), 12);
  d.Cylinder({x, 1.3f, z}, 0.35f, 2, look_.trim, 8);
  d.Cylinder({x, 2.35f, z}, 1.0f, 0.15f, look_.trim, 10);
}

void PropKit::Catenary(float z) {
  ModelKit d = parts_.Detail();
  for (int side : {-1, 1}) {
    d.Cylinder({side * 9.2f, 3.9f, z}, 0.12f, 7.8f, look_.propDark, 6);
    d.Box({side * 8.2f, 7.4f, z}, {2.2f, 0.1f, 0.1f}, look_.propDark);
  }
  // The span wire alone: hangers over the lanes would stand right in the
  // camera's view.
  d.Box({0, 7.3f, z}, {18.4f, 0.05f, 0.05f}, look_.propDark);
}

// Strung high enough that the lanterns leave the top of the run view well
// before they reach the camera (it runs at about 6 above the road).
void PropKit::LanternString(float z, float height) {
  ModelKit d = parts_.Detail();
  ModelKit g = parts_.DetailGlow();
  d.Box({0, height, z}, {22, 0.04f, 0.04f}, look_.propDark, {0, 0, 0});
  for (int i = 0; i < 9; ++i) {
    const float x = -10 + 2.5f * i;
    // A parabola: 0.8 at the middle and about 0.14 for the outermost lanterns at 10 either way. It
    // lowers the lanterns only; the wire is one straight box.
    const float sag = 0.8f * (1 - (x / 11) * (x / 11));
    g.Cylinder({x, height - sag - 0.4f, z}, 0.28f, 0.6f, i % 2 ? look_.barrierA : look_.barrierB, 6);
  }
}

void PropKit::Railing(int side, float x, float z0, float z1) {
  ModelKit d = parts_.Detail();
  const float zc = (z0 + z1) / 2, len = z1 - z0;
  d.Box({x, 1.1f, zc}, {0.12f, 0.12f, len}, look_.trim);
  d.Box({x, 0.6f, zc}, {0.08f, 0.08f, len}, look_.trim);
  for (float z = z0 + 1; z < z1; z += 2) d.Box({x, 0.55f, z}, {0.1f, 1.1f, 0.1f}, look_.propDark);
  (void)side;
}

// A heap of puffs, flattened so it lies like a cloud rather than a snowball,
// sunlit on top and shaded blue-grey underneath.
void PropKit::Cloud(float x, float y, float z, float size) {
  ModelKit d = parts_.Body();
  // Set before any sphere is added, because it places and squashes what follows: a puff of radius
  // 2.2 ends up 1.21 from centre to top. The offsets below are relative to the cloud's centre.
  d.SetBase(glm::scale(glm::translate(glm::mat4(1.f), {x, y, z}), {1.f, 0.55f, 1.f}));
  const Color white = Color::rgb255(255, 252, 246), shade = Color::rgb255(214, 220, 244);
  d.Sphere({0, 0, 0}, 2.2f * size, white, 8);
  d.Sphere({2.1f * size, -0.5f * size, 0.5f * size}, 1.6f * size, Palette::Mix(white, shade, 0.3f), 7);
  d.Sphere({-2.2f * size, -0.7f * size, -0.4f * size}, 1.5f * size, Palette::Mix(white, shade, 0.45f), 7);
  d.Sphere({0.4f * size, -1.4f * size, 0.2f * size}, 2.0f * size, shade, 7);
}
