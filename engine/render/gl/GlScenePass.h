/*
 * Declares the drawing of one view with GL objects that persist between frames: shader programs,
 * buffers and a sky dome mesh. Callers use draw, and the private steps below it work from the same
 * ViewPass. Copying is disabled because two copies would hold the same raw buffer names.
 */
#pragma once
// Private to the GL backend: draws one ViewPass — opaque batches instanced,
// then the sky behind them, then blended meshes far to near, then particles.
#include <memory>
#include <vector>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {
struct ViewPass;
struct DrawBatch;
struct ParticleBatch;
class Material;
class Mesh;
}  // namespace engine

namespace engine::gl {

class GlMeshCache;
class GlTextureCache;

class GlScenePass {
 public:
  GlScenePass(const Api& api, GlMeshCache& meshes, GlTextureCache& textures);
  ~GlScenePass();
  GlScenePass(const GlScenePass&) = delete;
  GlScenePass& operator=(const GlScenePass&) = delete;

  bool valid() const;
  void draw(const ViewPass& pass, std::uint64_t frame);

 private:
  void uploadInstances(const ViewPass& pass);
  void setShared(GlProgram& program, const ViewPass& pass);
  GlProgram& meshProgram(const Material& material, float nearest);
  void drawBatch(const ViewPass& pass, const DrawBatch& batch, std::size_t firstInstance);
  void drawSky(const ViewPass& pass);
  void drawParticles(const ViewPass& pass, const ParticleBatch& batch);
  void setBlend(const Material& material);

  // Borrowed, not owned: the Api and both caches must outlive this object.
  const Api& api_;
  GlMeshCache& meshes_;
  GlTextureCache& textures_;
  std::uint64_t frame_ = 0;
  // The shaders switch features with #ifdef, so each combination needs its own program.
  GlProgram plain_, textured_, nearFading_, nearFadingTextured_, sky_, skyTextured_, particle_, particleTextured_;
  GLuint instanceBuffer_ = 0;
  GLuint particleBuffer_ = 0, particleVao_ = 0, cornerBuffer_ = 0;
  std::shared_ptr<Mesh> dome_;
  std::vector<float> instanceData_;
};

}  // namespace engine::gl
