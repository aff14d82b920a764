// Frame time of a fixed scene through the whole render path: 300 lit boxes
// as mesh renderers, fog, the curved-world bend, a sky and an overlay of
// glyph-sized quads, at 480 × 800. Prints the median and 99th percentile.
//
//   render_fps [frames] [screenshot.png]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

// Every position, size and angle comes from the index, with no random numbers, so each run draws
// the same scene and its times can be compared.
void buildScene() {
  RenderSettings& s = RenderSettings::global();
  s.fog = {true, Color::rgb255(205, 222, 238), 40.f, 130.f};
  s.bend = {true, 1.f, -2.f, 10.f, 10.f};
  s.sky = Material::sky(Color::rgb255(80, 140, 215), Color::rgb255(205, 222, 238), Color::rgb255(90, 90, 90));

  GameObject* cam = GameObject::create("MainCamera");
  cam->transform().setPosition({0.f, 4.f, -8.f});
  cam->transform().setEulerAngles({12.f, 0.f, 0.f});
  Camera* camera = cam->addComponent<Camera>();
  camera->farClipPlane = 200.f;

  const Color colours[] = {Color::rgb255(220, 70, 55),  Color::rgb255(245, 190, 60),  Color::rgb255(70, 150, 220),
                           Color::rgb255(120, 190, 90), Color::rgb255(200, 200, 205), Color::rgb255(160, 90, 200)};
  std::vector<std::shared_ptr<Material>> materials;
  for (Color c : colours) materials.push_back(Material::lit(c));
  // Meshes alternate by i % 2 and the six colours by i % 6, so a colour always meets the same
  // mesh: 300 boxes share only 6 pairs of mesh and material.
  const std::shared_ptr<Mesh> meshes[] = {Shapes::box({1, 1, 1}), Shapes::roundedBox({1, 1, 1}, 0.15f, 1)};
  for (int i = 0; i < 300; ++i) {
    GameObject* o = GameObject::create("Box");
    const int lane = i % 5 - 2;
    // Five lanes from x -6 to 6 and 60 rows along z: the first row is at 2, the last, i / 5 = 59,
    // at 137.7.
    o->transform().setPosition({lane * 3.f, 0.6f + (i % 7) * 0.3f, 2.f + (i / 5) * 2.3f});
    o->transform().setLocalScale({1.2f + (i % 3) * 0.4f, 1.f + (i % 4) * 0.5f, 1.2f});
    // The turn stays below 90 degrees: i = 3 gives 111 % 90 = 21.
    o->transform().setEulerAngles({0.f, (i * 37) % 90 * 1.f, 0.f});
    o->addComponent<MeshRenderer>(meshes[i % 2], materials[i % materials.size()]);
  }
  GameObject* ground = GameObject::create("Ground");
  ground->transform().setPosition({0.f, 0.f, 80.f});
  ground->addComponent<MeshRenderer>(Shapes::plane({40.f, 180.f}, 24), Material::lit(Color::rgb255(110, 120, 130)));
}

// A text-sized overlay: 20 lines of 30 glyph quads from a coverage atlas,
// and a few panels behind them.
void addOverlay(const Texture& atlas) {
  // The source keeps a reference to the atlas and uses it whenever the overlay is drawn, so the
  // atlas must outlive the installed renderer.
  SceneRenderer::addOverlaySource("bench", [&atlas](OverlayBatch& o) {
    o.addRect({{10, 620}, {470, 790}}, Color{0.f, 0.f, 0.f, 0.35f});
    o.addRect({{10, 10}, {470, 90}}, Color{1.f, 1.f, 1.f, 0.5f});
    for (int line = 0; line < 20; ++line)
      for (int g = 0; g < 30; ++g) {
        // Quads are 12 wide every 15 and 7 high every 8, so they never overlap; a line runs from x
        // 16 to 463.
        const float x = 16.f + g * 15.f, y = 770.f - line * 8.f;
        // The atlas is a grid of 16 by 16 cells, so glyph 16 uses the same column as glyph 0.
        const float u = (g % 16) / 16.f, v = (line % 16) / 16.f;
        o.addRect({{x, y}, {x + 12.f, y + 7.f}}, Color{1, 1, 1, 1}, &atlas, {{u, v}, {u + 1 / 16.f, v + 1 / 16.f}});
      }
  });
}

// Fills all 256 cells with one pattern of blocks 3 texels wide and 4 high. Cell 17 lands at (16,
// 16). Both coverage values are above zero, so the gaps in a glyph are blended too.
Texture makeAtlas() {
  Texture atlas(256, 256, TextureFormat::R8);
  std::vector<std::uint8_t> glyph(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) glyph[y * 16 + x] = ((x / 3 + y / 4) % 2) ? 255 : 40;
  for (int i = 0; i < 256; ++i) atlas.update((i % 16) * 16, (i / 16) * 16, 16, 16, glyph);
  return atlas;
}

// Takes a copy because it sorts, and picks the nearest rank: for 600 values and p 0.99, 593.01 +
// 0.5 is cut to index 593. The list must not be empty, since size() - 1 would wrap around.
double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
  // At least 10 frames are timed, which also keeps percentile from an empty list; text that is no
  // number reads as 0 and becomes 10.
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  WindowOptions options;
  options.title = "render_fps";
  auto window = Window::open(options);
  if (!window) {
    std::fprintf(stderr, "render_fps: no window with GL (run under xvfb-run)\n");
    return 1;
  }
  std::printf("context: %s\n", window->contextDescription().c_str());
  buildScene();
  const Texture atlas = makeAtlas();
  addOverlay(atlas);
  SceneRenderer::install(window->backend());

  std::vector<double> ms;
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < 60; ++i) {  // warm-up: uploads, shader compiles, caches
    window->pumpEvents();
    Loop::runFrame(1.f / 60.f);
    window->present();
  }
  // The screenshot is taken before present, while the drawn frame is still in the back buffer, and
  // before the clock starts, so its cost stays out of the figures.
  if (argc > 2) {
    Loop::runFrame(1.f / 60.f);
    window->screenshot(argv[2]);
    window->present();
  }
  auto last = Clock::now();
  for (int i = 0; i < frames; ++i) {
    window->pumpEvents();
    Loop::runFrame(1.f / 60.f);
    window->present();
    const auto now = Clock::now();
    // Measures from the end of one present to the end of the next, so events, simulation, drawing
    // and any wait in present all count, with no gap between frames.
    ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  const double median = percentile(ms, 0.5), p99 = percentile(ms, 0.99);
  // The counts are those of the last frame, which can stand for the others because the scene is
  // fixed.
  std::printf("frames: %d, draw calls per frame: %zu, meshes per frame: %zu\n", frames, SceneRenderer::lastDrawCalls(),
              SceneRenderer::lastInstances());
  std::printf("median frame: %.2f ms (%.0f fps), p99 frame: %.2f ms (%.0f fps)\n", median, 1000.0 / median, p99,
              1000.0 / p99);
  // Comes before the return, where the atlas and then the window with its backend are destroyed,
  // so the renderer is not left holding either.
  SceneRenderer::uninstall();
  World::reset();
  return 0;
}
