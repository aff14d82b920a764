/*
 * Runs the render stage: gathers drawable meshes and particles once per frame, draws them through
 * every active camera, then lets the overlay sources add their quads. All of it works on one
 * shared state, which holds the renderer, the sources, the gathered lists and the counters.
 * Without an installed renderer, a frame does nothing.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderLog.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewPass.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<Renderer> renderer;
  // Keyed by order and then name, so iteration runs from the lowest order up and equal orders go
  // alphabetically.
  std::map<std::pair<int, std::string>, SceneRenderer::OverlaySource> overlays;
  // The lists live across frames so that clearing them can reuse their storage.
  std::vector<DrawItem> items;
  std::vector<ParticleDraw> particles;
  std::size_t drawCalls = 0, instances = 0;
};

State& state() {
  static State s;
  return s;
}

constexpr const char* kSystemKey = "engine.render";

void gatherItems(State& s) {
  s.items.clear();
  for (const MeshRenderer* r : MeshRenderer::enabledRenderers())
    if (r->mesh && r->material && r->isActiveAndEnabled()) s.items.push_back(r->drawItem());
  s.particles.clear();
  for (const ParticleSystem* p : ParticleSystem::enabledSystems()) {
    if (!p->isActiveAndEnabled() || p->emitter().instances().empty()) continue;
    const Material* m = p->material ? p->material.get() : ParticleSystem::defaultMaterial().get();
    // The draw only refers to the emitter's instance list, so that list must not change until the
    // frame is drawn.
    s.particles.push_back({m, p->emitter().instances(), p->gameObject().layer()});
  }
}

std::vector<Camera*> orderedCameras() {
  std::vector<Camera*> cams;
  for (Camera* c : Camera::enabledCameras())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // Targets come first whatever their depth: a target camera at depth 5 draws before a screen
  // camera at depth 0. The stable sort leaves equal cameras in registry order.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });
  return cams;
}

}  // namespace

void SceneRenderer::install(RenderBackend& backend) {
  // Only the renderer is replaced, so overlay sources added earlier stay registered.
  state().renderer = std::make_unique<Renderer>(backend);
  Loop::addSystem(Stage::Render, kSystemKey, [] { renderFrame(); });
  World::addResetHook(kSystemKey, [] { RenderSettings::global() = RenderSettings{}; });
}

void SceneRenderer::uninstall() {
  Loop::removeSystem(kSystemKey);
  state().renderer.reset();
  state().overlays.clear();
}

bool SceneRenderer::installed() { return state().renderer != nullptr; }

void SceneRenderer::addOverlaySource(const std::string& key, OverlaySource source, int order) {
  // The map key includes the order, so without this removal the same name with a new order would
  // be registered twice.
  removeOverlaySource(key);
  state().overlays.emplace(std::make_pair(order, key), std::move(source));
}

void SceneRenderer::removeOverlaySource(const std::string& key) {
  // The order isn't known here, so all entries are searched by name.
  std::erase_if(state().overlays, [&](const auto& entry) { return entry.first.second == key; });
}

void SceneRenderer::renderFrame() {
  State& s = state();
  if (!s.renderer) return;
  Renderer& r = *s.renderer;
  r.beginFrame(r.backend().screenSize());
  gatherItems(s);
  s.drawCalls = s.instances = 0;
  for (const Camera* cam : orderedCameras()) {
    const ViewPass& pass = r.drawView(cam->view(), s.items, s.particles, RenderSettings::global());
    s.drawCalls += pass.drawCount();
    s.instances += pass.instanceCount();
  }
  // Sources run after the views and before endFrame(), which submits what they added.
  for (auto& [key, source] : s.overlays) source(r.overlay());
  // Each overlay command counts as one draw call.
  s.drawCalls += r.overlay().commands().size();
  r.endFrame();
}

Picture SceneRenderer::readPixels(const RenderTarget& target) {
  // Asking too early is logged and yields an empty picture.
  if (!installed()) {
    detail::renderLog("readPixels before a renderer is installed; empty picture");
    return {};
  }
  return state().renderer->backend().readTarget(target);
}

std::size_t SceneRenderer::lastDrawCalls() { return state().drawCalls; }
std::size_t SceneRenderer::lastInstances() { return state().instances; }

}  // namespace engine
