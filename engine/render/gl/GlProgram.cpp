/*
 * Builds a shader program from a vertex and a fragment source and remembers where its uniforms
 * are. A failure at any stage is logged, frees what was made and leaves id_ at 0, which valid
 * reports. Uniform values go to the program in use, so callers call use before setting them.
 */
#include "engine/render/gl/GlProgram.h"

#include <string>
#include <vector>

#include "engine/render/RenderLog.h"

namespace engine::gl {

GlProgram::GlProgram(const Api& api, ShaderSource source, const std::string& defines, const char* name) : api_(api) {
  // Both stages are compiled before either is checked, so one run logs the errors of both.
  const GLuint vs = compile(GL_VERTEX_SHADER, source.vertex, defines, name);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, source.fragment, defines, name);
  if (!vs || !fs) {
    if (vs) api_.DeleteShader(vs);
    if (fs) api_.DeleteShader(fs);
    return;
  }
  id_ = api_.CreateProgram();
  api_.AttachShader(id_, vs);
  api_.AttachShader(id_, fs);
  api_.LinkProgram(id_);
  // The linked program no longer needs the shader objects; while still attached they are only
  // marked, and go when the program does.
  api_.DeleteShader(vs);
  api_.DeleteShader(fs);
  GLint ok = 0;
  api_.GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    api_.GetProgramInfoLog(id_, sizeof log, nullptr, log);
    detail::renderLog(std::string("shader ") + name + " does not link: " + log);
    api_.DeleteProgram(id_);
    id_ = 0;
  }
}

GlProgram::~GlProgram() {
  if (id_) api_.DeleteProgram(id_);
}

GLuint GlProgram::compile(GLenum kind, const char* body, const std::string& defines, const char* name) {
  // GLSL wants the version line first, so the defines follow it, and each must bring its own
  // newline.
  const std::string text = "#version 300 es\n" + defines + body;
  const char* parts[] = {text.c_str()};
  const GLuint shader = api_.CreateShader(kind);
  api_.ShaderSource(shader, 1, parts, nullptr);
  api_.CompileShader(shader);
  GLint ok = 0;
  api_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  api_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  detail::renderLog(std::string("shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                    " does not compile: " + log);
  api_.DeleteShader(shader);
  return 0;
}

GLint GlProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = id_ ? api_.GetUniformLocation(id_, name) : -1;
  // A location of -1 is kept too, so a missing name is asked for once; GL ignores values set at
  // -1.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine::gl
