#pragma once

#include "engine/math/Vec.h"
#include "frontend/gl/detail/GlHandle.h"

#include <memory>
#include <string>
#include <string_view>

namespace frontend {

/// A linked GLSL ES 3.00 program. Vertex inputs and fragment outputs carry explicit
/// `layout(location = N)` in the sources, so nothing is bound by name here.
class GlProgram {
public:
    /// Compiles and links; on failure returns null and puts the driver's log into `error`.
    static std::unique_ptr<GlProgram> create(std::string_view name, std::string_view vertexSource,
                                             std::string_view fragmentSource, std::string& error);

    void use() const { glUseProgram(program_.get()); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_.get(), name); }

    static void set(GLint location, float v) { glUniform1f(location, v); }
    static void set(GLint location, int v) { glUniform1i(location, v); }
    static void set(GLint location, engine::Vec2 v) { glUniform2f(location, v.x, v.y); }
    static void set(GLint location, engine::Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
    static void set(GLint location, engine::Color c) { glUniform3f(location, c.r, c.g, c.b); }
    static void set(GLint location, const engine::Mat4& m) {
        glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
    }

private:
    explicit GlProgram(GLuint program) : program_(program) {}
    GlProgramHandle program_;
};

} // namespace frontend
