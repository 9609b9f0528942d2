/*
 * Keeps an atomic count that contextLost raises, so holders of GL names can spot stale ones; a
 * null renderer name counts as not software.
 */
#include "frontend/gl/GlContext.h"

#include <atomic>
#include <cstring>
#include <epoxy/gl.h>

namespace frontend::gl {

namespace {
std::atomic<unsigned> generation{0};
}

unsigned contextGeneration() {
    return generation.load();
}

void contextLost() {
    ++generation;
}

bool softwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

} // namespace frontend::gl
