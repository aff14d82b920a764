#include "engine/render/gl/GlShaderSource.h"

namespace engine::gl {
namespace {

// The bend works in view space so it follows whichever camera draws; see
// CurvedWorld.h for the meaning of the four values.
#define BEND_GLSL                                          \
  "uniform vec4 u_bend;\n"                                 \
  "vec4 bend(vec4 eye) {\n"                                \
  "  vec2 t = max(vec2(0.0), vec2(-eye.z) - u_bend.zw);\n" \
  "  eye.xy += u_bend.xy * t * t * 0.001;\n"               \
  "  return eye;\n"                                        \
  "}\n"

#define FOG_GLSL                                                          \
  "uniform vec3 u_fogColor;\n"                                            \
  "uniform vec3 u_fog;\n" /* start, 1 / (end - start), on */              \
  "vec3 fogged(vec3 c, float depth) {\n"                                  \
  "  float f = clamp((depth - u_fog.x) * u_fog.y, 0.0, 1.0) * u_fog.z;\n" \
  "  return mix(c, u_fogColor, f);\n"                                     \
  "}\n"

const char* kMeshVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 1) in vec3 a_normal;\n"
    "layout(location = 2) in vec2 a_uv;\n"
    "layout(location = 3) in vec4 a_color;\n"
    "layout(location = 4) in mat4 a_model;\n"
    "uniform mat4 u_view;\n"
    "uniform mat4 u_projection;\n"
    "uniform vec4 u_color;\n"
    "uniform float u_emission;\n"
    "uniform vec3 u_lightDir;\n" /* towards the light */
    "uniform vec3 u_lightColor;\n"
    "uniform vec3 u_skyAmbient;\n"
    "uniform vec3 u_groundAmbient;\n"
    "uniform float u_flipV;\n" BEND_GLSL
    "out vec4 v_color;\n"
    "out vec2 v_uv;\n"
    "out float v_depth;\n"
    "#ifdef NEAR_FADE\n"
    "out float v_height;\n"
    "#endif\n"
    "void main() {\n"
    "  mat3 m = mat3(a_model);\n"
    // The cofactor matrix keeps normals upright under non-uniform scale
    // at the price of three cross products instead of an inverse.
    "  mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));\n"
    "  float side = sign(dot(m[0], cross(m[1], m[2])));\n"
    "  vec3 n = normalize(cof * a_normal) * side;\n"
    "  float sun = max(dot(n, u_lightDir), 0.0);\n"
    "  vec3 ambient = mix(u_groundAmbient, u_skyAmbient, n.y * 0.5 + 0.5);\n"
    "  vec3 light = mix(ambient + u_lightColor * sun, vec3(1.0), u_emission);\n"
    "  vec4 base = a_color * u_color;\n"
    "  v_color = vec4(base.rgb * light, base.a);\n"
    "  v_uv = vec2(a_uv.x, mix(a_uv.y, 1.0 - a_uv.y, u_flipV));\n"
    "  vec4 world = a_model * vec4(a_position, 1.0);\n"
    "#ifdef NEAR_FADE\n"
    "  v_height = world.y;\n"
    "#endif\n"
    "  vec4 eye = bend(u_view * world);\n"
    "  v_depth = -eye.z;\n"
    "  gl_Position = u_projection * eye;\n"
    "}\n";

const char* kMeshFragment =
    "precision mediump float;\n"
    "in vec4 v_color;\n"
    "in vec2 v_uv;\n"
    "in float v_depth;\n" FOG_GLSL
    "#ifdef TEXTURED\n"
    "uniform sampler2D u_texture;\n"
    "#endif\n"
    // Near the camera the surface dissolves in an ordered dither over the
    // last half of u_nearFade and is gone nearer than that, so a piece that
    // sweeps past the lens never fills the screen, and opaque drawing needs
    // no sorting for it. Only above u_nearFadeFloor (world height): the road
    // under a low camera stays whole.
    "#ifdef NEAR_FADE\n"
    "in float v_height;\n"
    "uniform float u_nearFade;\n"
    "uniform float u_nearFadeFloor;\n"
    "const float kBayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,\n"
    "                                   3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);\n"
    "#endif\n"
    "out vec4 o_color;\n"
    "void main() {\n"
    "#ifdef NEAR_FADE\n"
    "  float keep = clamp((v_depth - 0.5 * u_nearFade) / (0.5 * u_nearFade), 0.0, 1.0);\n"
    "  ivec2 cell = ivec2(mod(gl_FragCoord.xy, 4.0));\n"
    "  if (v_height > u_nearFadeFloor && keep < (kBayer[cell.x + cell.y * 4] + 0.5) / 16.0) discard;\n"
    "#endif\n"
    "  vec4 c = v_color;\n"
    "#ifdef TEXTURED\n"
    "  c *= texture(u_texture, v_uv);\n"
    "#endif\n"
    "  o_color = vec4(fogged(c.rgb, v_depth), c.a);\n"
    "}\n";

// The dome sits on the camera and is drawn last among the opaque things at
// the far plane, so only the pixels nothing else covered pay for it. The
// gradient is per vertex; a texture (clouds, with alpha) turns with
// "_Rotation" by sliding along u, which wraps.
const char* kSkyVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 2) in vec2 a_uv;\n"
    "uniform mat4 u_view;\n"
    "uniform mat4 u_projection;\n"
    "uniform vec4 u_zenith;\n"
    "uniform vec4 u_horizon;\n"
    "uniform vec4 u_ground;\n"
    "uniform float u_turn;\n" /* _Rotation / 360 */
    "out vec4 v_color;\n"
    "out vec2 v_uv;\n"
    "void main() {\n"
    "  float y = a_position.y;\n"
    "  v_color = y >= 0.0 ? mix(u_horizon, u_zenith, sqrt(y)) : mix(u_horizon, u_ground, sqrt(-y));\n"
    "  v_uv = vec2(a_uv.x - u_turn, a_uv.y);\n"
    "  vec4 clip = u_projection * vec4(mat3(u_view) * a_position, 1.0);\n"
    "  gl_Position = clip.xyww;\n"
    "}\n";

const char* kSkyFragment =
    "precision mediump float;\n"
    "in vec4 v_color;\n"
    "in vec2 v_uv;\n"
    "#ifdef TEXTURED\n"
    "uniform sampler2D u_texture;\n"
    "#endif\n"
    "out vec4 o_color;\n"
    "void main() {\n"
    "  vec3 c = v_color.rgb;\n"
    "#ifdef TEXTURED\n"
    "  vec4 t = texture(u_texture, v_uv);\n"
    "  c = mix(c, t.rgb, t.a);\n"
    "#endif\n"
    "  o_color = vec4(c, 1.0);\n"
    "}\n";

const char* kParticleVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec2 a_corner;\n"
    "layout(location = 4) in vec4 a_center;\n" /* xyz, size */
    "layout(location = 5) in vec4 a_tint;\n"
    "layout(location = 6) in float a_spin;\n"
    "uniform mat4 u_view;\n"
    "uniform mat4 u_projection;\n"
    "uniform vec4 u_color;\n" BEND_GLSL
    "out vec4 v_color;\n"
    "out vec2 v_uv;\n"
    "out float v_depth;\n"
    "void main() {\n"
    "  float c = cos(a_spin), s = sin(a_spin);\n"
    "  vec2 offset = mat2(c, s, -s, c) * a_corner * a_center.w;\n"
    "  vec4 eye = bend(u_view * vec4(a_center.xyz, 1.0));\n"
    "  eye.xy += offset;\n"
    "  v_color = a_tint * u_color;\n"
    "  v_uv = a_corner + 0.5;\n"
    "  v_depth = -eye.z;\n"
    "  gl_Position = u_projection * eye;\n"
    "}\n";

const char* kParticleFragment =
    "precision mediump float;\n"
    "in vec4 v_color;\n"
    "in vec2 v_uv;\n"
    "in float v_depth;\n" FOG_GLSL
    "#ifdef TEXTURED\n"
    "uniform sampler2D u_texture;\n"
    "#endif\n"
    "out vec4 o_color;\n"
    "void main() {\n"
    "  vec4 c = v_color;\n"
    "#ifdef TEXTURED\n"
    "  c *= texture(u_texture, v_uv);\n"
    "#else\n"
    "  c.a *= smoothstep(0.5, 0.3, length(v_uv - 0.5));\n"
    "#endif\n"
    "  o_color = vec4(fogged(c.rgb, v_depth), c.a);\n"
    "}\n";

const char* kOverlayVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec2 a_position;\n"
    "layout(location = 1) in vec2 a_uv;\n"
    "layout(location = 2) in vec4 a_color;\n"
    "uniform vec2 u_screen;\n"
    "uniform float u_flipV;\n"
    "out vec2 v_uv;\n"
    "out vec4 v_color;\n"
    "void main() {\n"
    "  v_uv = vec2(a_uv.x, mix(a_uv.y, 1.0 - a_uv.y, u_flipV));\n"
    "  v_color = a_color;\n"
    "  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

const char* kOverlayFragment =
    "precision mediump float;\n"
    "in vec2 v_uv;\n"
    "in vec4 v_color;\n"
    "uniform sampler2D u_texture;\n"
    "uniform int u_mode;\n" /* 0 colour, 1 picture, 2 coverage */
    "out vec4 o_color;\n"
    "void main() {\n"
    "  if (u_mode == 0) o_color = v_color;\n"
    "  else if (u_mode == 1) o_color = v_color * texture(u_texture, v_uv);\n"
    "  else o_color = vec4(v_color.rgb, v_color.a * texture(u_texture, v_uv).r);\n"
    "}\n";

}  // namespace

ShaderSource meshShader() { return {kMeshVertex, kMeshFragment}; }
ShaderSource skyShader() { return {kSkyVertex, kSkyFragment}; }
ShaderSource particleShader() { return {kParticleVertex, kParticleFragment}; }
ShaderSource overlayShader() { return {kOverlayVertex, kOverlayFragment}; }

}  // namespace engine::gl
