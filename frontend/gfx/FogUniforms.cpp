/*
 * Looks up the fog uniforms in a linked program and uploads the camera and fog settings to them.
 * The locations belong to that one program, which must be in use when apply runs.
 */
#include "frontend/gfx/FogUniforms.h"

namespace frontend {

void FogUniforms::locate(const GlProgram& program) {
    camera_ = program.uniform("uCameraPosition");
    forward_ = program.uniform("uCameraForward");
    color_ = program.uniform("uFogColor");
    params_ = program.uniform("uFog");
}

void FogUniforms::apply(const Camera3D& camera, const SceneLighting& lighting) const {
    GlProgram::set(camera_, camera.position);
    GlProgram::set(forward_, camera.forward());
    GlProgram::set(color_, lighting.fogColor);
    glUniform4f(params_, float(lighting.fogMode), lighting.fogStart, lighting.fogEnd,
                lighting.fogDensity);
}

} // namespace frontend
