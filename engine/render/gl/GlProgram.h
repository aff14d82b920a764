#pragma once
// Private to the GL backend: one linked shader program and its uniforms.
#include <string>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlShaderSource.h"

namespace engine::gl {

class GlProgram {
 public:
  // Logs the compiler's message and stays invalid when the sources fail.
  GlProgram(const Api& api, ShaderSource source, const std::string& defines, const char* name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void use() const { api_.UseProgram(id_); }
  GLint uniform(const char* name);  // -1 when the program has none of that name

 private:
  GLuint compile(GLenum kind, const char* body, const std::string& defines, const char* name);

  const Api& api_;
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::gl
