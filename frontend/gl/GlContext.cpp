#include "frontend/gl/GlContext.h"

#include <atomic>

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

} // namespace frontend::gl
