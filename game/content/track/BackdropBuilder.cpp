/*
 * Draws a theme's distant view into two mesh builders, one for ordinary surfaces and one for what
 * shines, then hangs the results on a new object under the given parent. Build picks one of four
 * drawing functions by the style's name. Each function places its shapes around kFar, nearer
 * layers at smaller z. A single random source, made from the theme's name, is passed through all
 * of them, so adding, removing or reordering a draw shifts all the draws after it. The meshes are
 * built only after the drawing is done.
 */
#include "game/content/track/BackdropBuilder.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/track/ModelKit.h"
#include "game/content/track/Palette.h"
#include "game/content/track/SceneryRandom.h"
#include "game/content/track/TrackMaterials.h"

using engine::Color;

namespace {

constexpr float kFar = 96;  // within the haze, past the far end of the street

// A ridge across the view: a strip of peaks from `low` to `high`.
void Ridge(ModelKit& m, SceneryRandom& r, float z, float low, float high, Color c) {
  // The outline starts and ends at height 8, which gives the ridge a flat foot. Peaks come every
  // 18 units from -220 to 212, 25 in all, and the last point closes the strip at 220.
  std::vector<glm::vec2> outline{{-220, 8}};
  for (float x = -220; x <= 220; x += 18) outline.push_back({x, r.Range(low, high)});
  outline.push_back({220, 8});
  m.Extrusion({0, 0, z}, outline, 2, c);
}

void Hills(ModelKit& m, ModelKit& glow, SceneryRandom& r, const ThemeLook& l) {
  // The farther ridge is the taller one, so it shows above the nearer, and its colour is blended
  // with the fog to look more distant.
  Ridge(m, r, kFar + 14, 22, 40, Palette::Mix(l.backdrop, l.fog, 0.35f));
  Ridge(m, r, kFar + 6, 16, 28, l.backdrop);
  // The clock tower and a dome over the old town.
  m.Block({-34, 10, kFar}, {7, 36, 7}, l.backdropAccent);
  // Block takes the height of its underside, so the tower ends at 10 + 36 = 46, where this cone
  // begins.
  m.Cone({-34, 46, kFar}, 5.2f, 9, l.backdropAccent, 4);
  // The tower is 7 deep, so its near face lies at kFar - 3.5. The disc is turned to face the
  // street and sits just in front of that.
  glow.Cylinder({-34, 38, kFar - 3.6f}, 2.2f, 0.2f, l.propLight, 12, {90, 0, 0});
  m.Block({28, 10, kFar + 2}, {14, 14, 12}, l.backdropAccent);
  m.Sphere({28, 25, kFar + 2}, 6.5f, l.backdropAccent, 10);
  m.Block({28, 31, kFar + 2}, {0.8f, 4, 0.8f}, l.backdropAccent);
}

void Harbour(ModelKit& m, ModelKit& glow, SceneryRandom& r, const ThemeLook& l) {
  Ridge(m, r, kFar + 14, 12, 20, Palette::Mix(l.backdrop, l.fog, 0.4f));
  // A headland with its lighthouse, ships at anchor and the gantries.
  const glm::vec2 cape[] = {{20, 8}, {70, 8}, {70, 24}, {40, 22}, {28, 16}};
  m.Extrusion({0, 0, kFar + 6}, cape, 2, l.backdrop);
  m.Cylinder({52, 35, kFar + 5}, 2.2f, 22, l.trim, 10);
  for (float y : {28.f, 36.f}) m.Cylinder({52, y, kFar + 4.9f}, 2.3f, 2, l.barrierB, 10);
  glow.Cylinder({52, 47, kFar + 5}, 2.4f, 2.5f, l.propLight, 10);
  for (float x : {-70.f, -30.f}) {
    const glm::vec2 hull[] = {{-14, 8}, {14, 8}, {16, 14}, {-16, 14}};
    m.Extrusion({x, 0, kFar + 8}, hull, 2, l.backdropAccent);
    m.Block({x + 4, 14, kFar + 8}, {8, 7, 2}, l.backdropAccent);
  }
  for (float x : {-110.f, 95.f}) {
    m.Box({x - 4, 22, kFar + 3}, {1.5f, 30, 1.5f}, l.backdropAccent);
    m.Box({x + 4, 22, kFar + 3}, {1.5f, 30, 1.5f}, l.backdropAccent);
    m.Box({x - 6, 37, kFar + 3}, {34, 2, 1.5f}, l.backdropAccent);
  }
}

void Skyline(ModelKit& m, ModelKit& glow, SceneryRandom& r, const ThemeLook& l) {
  glow.Cylinder({40, 70, kFar + 20}, 11, 0.5f, Color::rgb255(255, 240, 210), 20, {90, 0, 0});
  // The step is drawn anew after each tower. It can be smaller than a tower's width, so neighbours
  // may overlap.
  for (float x = -200; x < 200; x += r.Range(9.f, 16.f)) {
    const float h = r.Range(20.f, 58.f), w = r.Range(7.f, 12.f);
    const bool back = r.Chance(0.5f);
    const float z = kFar + (back ? 10 : 2);
    const Color c = back ? Palette::Mix(l.backdrop, l.fog, 0.3f) : l.backdrop;
    m.Block({x, 8, z}, {w, h, 2}, c);
    // A tower spans 8 to 8 + h, and this limit keeps window centres over 4 below its top. With h =
    // 20 the rows are at 14, 18.5 and 23, under a roof at 28.
    for (float y = 14; y < h + 4; y += 4.5f)
      for (float wx = x - w / 2 + 1.5f; wx < x + w / 2 - 1; wx += 2.5f)
        if (r.Chance(0.35f)) glow.Box({wx, y, z - 1.1f}, {1, 1.6f, 0.1f}, l.windowLit);
    if (r.Chance(0.15f)) m.Cone({x, 8 + h, z}, w * 0.45f, 8, c, 4);
  }
}

// A bank of cloud across the view at one depth and height.
void CloudBank(ModelKit& m, SceneryRandom& r, float z, float y, float size, Color c) {
  // The step grows with the puff size, so larger clouds are set proportionally farther apart.
  for (float x = -230; x <= 230; x += r.Range(14.f, 24.f) * size) {
    const float s = size * r.Range(0.8f, 1.3f);
    m.Sphere({x, y + r.Range(-2.f, 2.f), z}, 9 * s, c, 8);
    m.Sphere({x + 8 * s, y - 3 * s, z - 2}, 6 * s, Palette::Mix(c, Color::rgb255(255, 255, 255), 0.3f), 7);
  }
}

// High above everything: a low sun, banks of cloud fading into the haze
// and towers of cumulus standing out of them.
void Clouds(ModelKit& m, ModelKit& glow, SceneryRandom& r, const ThemeLook& l) {
  glow.Cylinder({-36, 34, kFar + 24}, 10, 0.5f, Color::rgb255(255, 236, 190), 22, {90, 0, 0});
  glow.Cylinder({-36, 34, kFar + 24.4f}, 15, 0.3f, Palette::Mix(l.fog, Color::rgb255(255, 236, 190), 0.5f), 22,
                {90, 0, 0});
  CloudBank(m, r, kFar + 18, 4, 1.4f, Palette::Mix(l.backdrop, l.fog, 0.55f));
  CloudBank(m, r, kFar + 10, -2, 1.1f, Palette::Mix(l.backdrop, l.fog, 0.25f));
  CloudBank(m, r, kFar + 2, -8, 0.9f, l.backdrop);
  for (float x : {-120.f, -70.f, 60.f, 135.f}) {
    const float h = r.Range(10.f, 22.f);
    // Two to four spheres are stacked: a height of 10 gives y = 0 and 6, a height of 22 gives 0,
    // 6, 12 and 18. Their radius shrinks from 9 to 4.5 on the way up.
    for (float y = 0; y < h; y += 6)
      m.Sphere({x + r.Range(-3.f, 3.f), 6 + y, kFar + 6}, 9 - y * 0.25f, l.backdropAccent, 8);
  }
}

}  // namespace

engine::GameObject* BackdropBuilder::Build(const ThemeData& theme, engine::Transform* parent) {
  engine::MeshBuilder body, shine;
  ModelKit m(body), glow(shine);
  SceneryRandom random(theme.name);
  const std::string& style = theme.look.backdropStyle;
  if (style == "harbour")
    Harbour(m, glow, random, theme.look);
  else if (style == "skyline")
    Skyline(m, glow, random, theme.look);
  else if (style == "clouds")
    Clouds(m, glow, random, theme.look);
  else {
    // Hills is both a real style and the fallback, so only a name other than "hills" is logged.
    if (style != "hills") engine::log("Track data: ", theme.name, ": unknown backdrop \"", style, "\"; hills drawn");
    Hills(m, glow, random, theme.look);
  }
  engine::GameObject* root = engine::GameObject::create("Backdrop " + theme.name, parent);
  root->addComponent<engine::MeshRenderer>(body.build(theme.name + "/backdrop"), TrackMaterials::Backdrop());
  // The shining parts need their own object because they use another material. It is left out when
  // nothing was drawn into that builder.
  if (shine.vertexCount() > 0)
    engine::GameObject::create("Lights", &root->transform())
        ->addComponent<engine::MeshRenderer>(shine.build(theme.name + "/backdropLights"), TrackMaterials::Glowing());
  return root;
}
