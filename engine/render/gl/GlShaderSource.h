#pragma once
// Private to the GL backend: the shader sources, GLSL ES 3.00 only.
namespace engine::gl {

struct ShaderSource {
  const char* vertex;
  const char* fragment;
};

// Lit and unlit meshes; TEXTURED is defined for the textured variant.
ShaderSource meshShader();
ShaderSource skyShader();
ShaderSource particleShader();
ShaderSource overlayShader();

}  // namespace engine::gl
