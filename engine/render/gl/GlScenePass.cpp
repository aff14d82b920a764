/*
 * Draws one view of the 3D scene into whatever framebuffer and viewport the caller has set: opaque
 * meshes, sky, blended meshes, then particles. draw first packs all model matrices into one buffer
 * and then walks the batches in the same order, with a running index that tells drawBatch where
 * its matrices start. Each draw picks a shader variant, gets view, fog and light through
 * setShared, and takes geometry and textures from the shared caches. Particles use their own
 * buffers and vertex array.
 */
#include "engine/render/gl/GlScenePass.h"

#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewPass.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {
namespace {

glm::vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// A smooth unit dome with a seam (u 0 and 1 on separate vertices) so a
// texture can wrap around it.
std::shared_ptr<Mesh> makeDome() {
  // Each of the 17 rows has 25 vertices, the last at the same place as the first but with u 1,
  // which makes 425 vertices and 16 * 24 * 6 = 2304 indices.
  constexpr int kSlices = 24, kRings = 16;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int r = 0; r <= kRings; ++r) {
    const float v = float(r) / kRings;
    // Runs from the top down: v 0 is straight up, v 0.5 the horizon and v 1 straight down.
    const float phi = glm::half_pi<float>() - v * glm::pi<float>();
    for (int s = 0; s <= kSlices; ++s) {
      const float u = float(s) / kSlices, theta = u * glm::two_pi<float>();
      const glm::vec3 p(std::cos(phi) * std::sin(theta), std::sin(phi), std::cos(phi) * std::cos(theta));
      // The normal is the negated position, so it points inwards to where the viewer is.
      vertices.push_back({p, -p, {u, v}, {255, 255, 255, 255}});
    }
  }
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSlices; ++s) {
      // a and b are one above the other, a row of 25 apart. The first cell gives 0, 25, 1 and 1,
      // 25, 26.
      const std::uint32_t a = r * (kSlices + 1) + s, b = a + kSlices + 1;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  return std::make_shared<Mesh>("SkyDome", std::move(vertices), std::move(indices));
}

}  // namespace

// The caches are borrowed and must outlive the pass. All shader variants are compiled here, so no
// draw has to wait for one, and valid needs every one of them.
GlScenePass::GlScenePass(const Api& api, GlMeshCache& meshes, GlTextureCache& textures)
    : api_(api),
      meshes_(meshes),
      textures_(textures),
      plain_(api, meshShader(), "", "mesh"),
      textured_(api, meshShader(), "#define TEXTURED\n", "textured mesh"),
      nearFading_(api, meshShader(), "#define NEAR_FADE\n", "near-fading mesh"),
      nearFadingTextured_(api, meshShader(), "#define TEXTURED\n#define NEAR_FADE\n", "near-fading textured mesh"),
      sky_(api, skyShader(), "", "sky"),
      skyTextured_(api, skyShader(), "#define TEXTURED\n", "textured sky"),
      particle_(api, particleShader(), "", "particle"),
      particleTextured_(api, particleShader(), "#define TEXTURED\n", "textured particle"),
      dome_(makeDome()) {
  api_.GenBuffers(1, &instanceBuffer_);
  api_.GenBuffers(1, &particleBuffer_);
  api_.GenBuffers(1, &cornerBuffer_);
  api_.GenVertexArrays(1, &particleVao_);
  // One unit quad centred on the origin, its corners in order around the edge as a triangle fan
  // needs them. All particles share it.
  const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  api_.BindVertexArray(particleVao_);
  api_.BindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  api_.BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  api_.EnableVertexAttribArray(0);
  api_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
  api_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  const GLsizei stride = sizeof(ParticleInstance);
  auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  api_.EnableVertexAttribArray(4);
  // Reads four floats starting at position, so ParticleInstance must keep 16 bytes of floats
  // together from there on.
  api_.VertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(ParticleInstance, position)));
  api_.EnableVertexAttribArray(5);
  api_.VertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(ParticleInstance, color)));
  api_.EnableVertexAttribArray(6);
  api_.VertexAttribPointer(6, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(ParticleInstance, rotation)));
  // Attributes 4 to 6 step once per particle, while attribute 0 keeps its default divisor of 0 and
  // steps through the corners.
  for (GLuint i = 4; i <= 6; ++i) api_.VertexAttribDivisor(i, 1);
  api_.BindVertexArray(0);
}

GlScenePass::~GlScenePass() {
  api_.DeleteBuffers(1, &instanceBuffer_);
  api_.DeleteBuffers(1, &particleBuffer_);
  api_.DeleteBuffers(1, &cornerBuffer_);
  api_.DeleteVertexArrays(1, &particleVao_);
}

bool GlScenePass::valid() const {
  return plain_.valid() && textured_.valid() && nearFading_.valid() && nearFadingTextured_.valid() && sky_.valid() &&
         skyTextured_.valid() && particle_.valid() && particleTextured_.valid();
}

void GlScenePass::draw(const ViewPass& pass, std::uint64_t frame) {
  // The caches stamp what they hand out with this number, so it has to be set before anything is
  // drawn.
  frame_ = frame;
  uploadInstances(pass);
  api_.Enable(GL_DEPTH_TEST);
  // Less-or-equal rather than GL's default less, so the sky on the far plane still passes where
  // the depth buffer holds the far value.
  api_.DepthFunc(GL_LEQUAL);
  api_.Enable(GL_CULL_FACE);
  api_.CullFace(GL_BACK);
  // The view mirrors z (see CameraView.h), so front faces wind clockwise.
  api_.FrontFace(GL_CW);
  api_.DepthMask(GL_TRUE);
  api_.Disable(GL_BLEND);
  // Counts instances, not batches, and runs on from the opaque list into the blended one. It must
  // follow the order in uploadInstances, or meshes would be drawn with each other's matrices.
  std::size_t first = 0;
  for (const DrawBatch& batch : pass.opaque) {
    drawBatch(pass, batch, first);
    first += batch.instances.size();
  }
  // After the opaque meshes, so hidden sky pixels fail the depth test, and before the blended
  // ones, which need the sky behind them to blend with.
  if (pass.settings.sky) drawSky(pass);
  api_.Enable(GL_BLEND);
  // Blended surfaces are still hidden by nearer opaque ones but write no depth, so they cannot cut
  // out what is drawn after them.
  api_.DepthMask(GL_FALSE);
  for (const DrawBatch& batch : pass.blended) {
    setBlend(*batch.material);
    drawBatch(pass, batch, first);
    first += batch.instances.size();
  }
  api_.Disable(GL_CULL_FACE);
  for (const ParticleBatch& batch : pass.particles) drawParticles(pass, batch);
  // The mask also governs clears: left off, the next depth clear would do nothing.
  api_.DepthMask(GL_TRUE);
  api_.Disable(GL_BLEND);
  api_.BindVertexArray(0);
}

// Lays the matrices end to end, 16 floats or 64 bytes each in column order, opaque batches first.
// One upload then serves all mesh draws of the view.
void GlScenePass::uploadInstances(const ViewPass& pass) {
  instanceData_.clear();
  for (const auto* list : {&pass.opaque, &pass.blended})
    for (const DrawBatch& batch : *list)
      for (const glm::mat4& m : batch.instances)
        instanceData_.insert(instanceData_.end(), glm::value_ptr(m), glm::value_ptr(m) + 16);
  api_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Orphaning the old store lets the driver keep drawing from it meanwhile.
  api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                  instanceData_.empty() ? nullptr : instanceData_.data(), GL_STREAM_DRAW);
}

void GlScenePass::setShared(GlProgram& program, const ViewPass& pass) {
  // Has to come first, as the uniform calls below act on the program in use. Uniforms belong to a
  // program, so each variant needs its own copy of these values.
  program.use();
  api_.UniformMatrix4fv(program.uniform("u_view"), 1, GL_FALSE, glm::value_ptr(pass.view));
  api_.UniformMatrix4fv(program.uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(pass.projection));
  const CurvedWorld& bend = pass.settings.bend;
  if (bend.enabled)
    api_.Uniform4f(program.uniform("u_bend"), bend.xBend, bend.yBend, bend.xBias, bend.yBias);
  else
    api_.Uniform4f(program.uniform("u_bend"), 0.f, 0.f, 0.f, 0.f);
  const Fog& fog = pass.settings.fog;
  const float span = fog.end - fog.start;
  // Sends the inverse of the fog's length: start 20 and end 70 give 1 / 50 = 0.02. A zero, tiny or
  // negative length gives 10000 instead, a near-instant step without a division by zero.
  api_.Uniform3f(program.uniform("u_fog"), fog.start, span > 1e-4f ? 1.f / span : 1e4f, fog.enabled ? 1.f : 0.f);
  api_.Uniform3f(program.uniform("u_fogColor"), fog.color.r, fog.color.g, fog.color.b);
  const Lighting& light = pass.settings.light;
  // Normalising a zero vector would give NaN, so a light without direction shines straight down.
  // The sign is turned because the shader gets the direction towards the light: (0, -1, 0) is sent
  // as (0, 1, 0).
  const glm::vec3 toLight = -glm::normalize(glm::length(light.direction) > 0.f ? light.direction : glm::vec3(0, -1, 0));
  api_.Uniform3f(program.uniform("u_lightDir"), toLight.x, toLight.y, toLight.z);
  const glm::vec3 sun = rgb(light.color) * light.intensity;
  api_.Uniform3f(program.uniform("u_lightColor"), sun.x, sun.y, sun.z);
  api_.Uniform3f(program.uniform("u_skyAmbient"), light.skyAmbient.r, light.skyAmbient.g, light.skyAmbient.b);
  api_.Uniform3f(program.uniform("u_groundAmbient"), light.groundAmbient.r, light.groundAmbient.g,
                 light.groundAmbient.b);
  api_.Uniform1i(program.uniform("u_texture"), 0);
}

GlProgram& GlScenePass::meshProgram(const Material& material, float nearest) {
  // Only what asks for it and comes that near pays for the discard: it
  // costs the early depth test, which on a software rasteriser is what
  // spares the pixels hidden behind nearer ones.
  if (const float fade = material.getFloat("_NearFade", 0.f); fade > 0.f && nearest < fade)
    return material.mainTexture() ? nearFadingTextured_ : nearFading_;
  return material.mainTexture() ? textured_ : plain_;
}

void GlScenePass::setBlend(const Material& material) {
  if (material.blend == Blend::Additive)
    api_.BlendFunc(GL_SRC_ALPHA, GL_ONE);
  else
    api_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlScenePass::drawBatch(const ViewPass& pass, const DrawBatch& batch, std::size_t firstInstance) {
  const Material& material = *batch.material;
  GlProgram& program = meshProgram(material, batch.nearest);
  setShared(program, pass);
  const Color c = material.color();
  api_.Uniform4f(program.uniform("u_color"), c.r, c.g, c.b, c.a);
  const bool unlit = material.shading != Shading::Lit;
  api_.Uniform1f(program.uniform("u_emission"), unlit ? 1.f : material.getFloat("_Emission", 0.f));
  // The same test as in meshProgram, so these are set just when a near-fading variant is in use.
  // With _NearFade 2, a batch whose nearest is 1.5 fades and one at 3 does not.
  if (const float nearFade = material.getFloat("_NearFade", 0.f); nearFade > 0.f && batch.nearest < nearFade) {
    api_.Uniform1f(program.uniform("u_nearFade"), nearFade);
    api_.Uniform1f(program.uniform("u_nearFadeFloor"), material.getFloat("_NearFadeFloor", -1e9f));
  }
  if (const Texture* texture = material.mainTexture()) {
    textures_.bind(*texture, frame_);
    api_.Uniform1f(program.uniform("u_flipV"), texture->gpuOnly() ? 1.f : 0.f);
  }
  if (material.doubleSided) api_.Disable(GL_CULL_FACE);
  // Set for every batch, so a mirrored one does not leave its winding to the next. A mirroring
  // matrix turns the triangles' winding round, and without the switch their back faces would show.
  api_.FrontFace(batch.mirrored ? GL_CCW : GL_CW);

  const GpuMesh& gpu = meshes_.get(*batch.mesh, instanceBuffer_, frame_);
  api_.BindVertexArray(gpu.vao);
  api_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // GL ES 3.0 draws have no first-instance argument, so the attribute pointers are moved instead.
  // After a batch of 3 instances the next one starts at byte 3 * 64 = 192.
  const std::size_t base = firstInstance * 64;
  for (GLuint i = 0; i < 4; ++i)
    api_.VertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, 64, reinterpret_cast<const void*>(base + 16 * i));
  api_.DrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                             static_cast<GLsizei>(batch.instances.size()));
  // draw expects culling on between batches, so a double-sided material puts it back.
  if (material.doubleSided) api_.Enable(GL_CULL_FACE);
}

void GlScenePass::drawSky(const ViewPass& pass) {
  const Material& material = *pass.settings.sky;
  const Texture* texture = material.mainTexture();
  GlProgram& program = texture ? skyTextured_ : sky_;
  setShared(program, pass);
  auto color = [&](const char* uniform, const char* property, Color fallback) {
    const Color c = material.getColor(property, fallback);
    api_.Uniform4f(program.uniform(uniform), c.r, c.g, c.b, c.a);
  };
  color("u_zenith", "_Color", Color::rgb255(90, 150, 220));
  color("u_horizon", "_HorizonColor", Color::rgb255(200, 225, 245));
  color("u_ground", "_GroundColor", Color::rgb255(120, 130, 140));
  // Degrees become turns: a _Rotation of 90 is sent as 0.25.
  api_.Uniform1f(program.uniform("u_turn"), material.getFloat("_Rotation", 0.f) / 360.f);
  if (texture) textures_.bind(*texture, frame_);
  // Seen from inside, so the dome's faces wind the other way; it writes no
  // depth and sits on the far plane behind everything drawn so far.
  api_.Disable(GL_CULL_FACE);
  api_.DepthMask(GL_FALSE);
  const GpuMesh& gpu = meshes_.get(*dome_, instanceBuffer_, frame_);
  api_.BindVertexArray(gpu.vao);
  api_.DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  // Puts back the depth writes and culling that draw had on before the sky.
  api_.DepthMask(GL_TRUE);
  api_.Enable(GL_CULL_FACE);
}

void GlScenePass::drawParticles(const ViewPass& pass, const ParticleBatch& batch) {
  const Material& material = *batch.material;
  const Texture* texture = material.mainTexture();
  GlProgram& program = texture ? particleTextured_ : particle_;
  setShared(program, pass);
  setBlend(material);
  const Color c = material.color();
  api_.Uniform4f(program.uniform("u_color"), c.r, c.g, c.b, c.a);
  // Must follow setShared, which has just sent the real fog colour. Additive blending adds to the
  // pixels already there, and black adds nothing.
  if (material.blend == Blend::Additive) api_.Uniform3f(program.uniform("u_fogColor"), 0.f, 0.f, 0.f);
  if (texture) textures_.bind(*texture, frame_);
  api_.BindVertexArray(particleVao_);
  api_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  // Each batch replaces the buffer's contents; draws already issued keep the data they were given.
  // The vertex array refers to the buffer by name, so its pointers stay valid.
  api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.particles.size() * sizeof(ParticleInstance)),
                  batch.particles.data(), GL_STREAM_DRAW);
  // Four corners per instance and one instance per particle, so an empty batch draws nothing.
  api_.DrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(batch.particles.size()));
}

}  // namespace engine::gl
