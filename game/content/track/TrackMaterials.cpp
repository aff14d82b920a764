#include "game/content/track/TrackMaterials.h"

#include "engine/render/Material.h"

namespace {
// Gate beams, lanterns and wires overhead sweep past the camera in a run
// (more so when it rises with a jump): they dissolve before they reach it
// instead of filling the screen. The hero stays well beyond this.
constexpr float kNearFade = 5;
// The road, kerbs and low props stay whole under the low menu camera.
constexpr float kNearFadeFloor = 2.2f;

void NearFade(engine::Material& m) {
  m.setFloat("_NearFade", kNearFade);
  m.setFloat("_NearFadeFloor", kNearFadeFloor);
}
}  // namespace

const std::shared_ptr<engine::Material>& TrackMaterials::Painted() {
  static const auto m = [] {
    auto p = engine::Material::lit({1, 1, 1, 1}, "TrackPainted");
    NearFade(*p);
    return p;
  }();
  return m;
}

const std::shared_ptr<engine::Material>& TrackMaterials::Glowing() {
  static const auto m = [] {
    auto g = engine::Material::lit({1, 1, 1, 1}, "TrackGlowing");
    g->setFloat("_Emission", 1);
    NearFade(*g);
    return g;
  }();
  return m;
}

const std::shared_ptr<engine::Material>& TrackMaterials::Backdrop() {
  static const auto m = [] {
    auto b = std::make_shared<engine::Material>("TrackBackdrop", engine::Shading::Unlit);
    b->setColor({1, 1, 1, 1});
    b->blend = engine::Blend::Alpha;
    b->renderQueue = -10;
    return b;
  }();
  return m;
}

const std::shared_ptr<engine::Material>& TrackMaterials::Water() {
  static const auto m = [] {
    auto w = engine::Material::lit({1, 1, 1, 1}, "TrackWater");
    w->setFloat("_Emission", 0.25f);
    return w;
  }();
  return m;
}
