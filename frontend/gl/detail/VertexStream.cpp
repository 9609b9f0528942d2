/*
 * Describes vertex layouts to GL, one pointer call per attribute. The calls act on whatever vertex
 * array and array buffer are bound, so callers bind both first.
 */
#include "frontend/gl/detail/VertexStream.h"

namespace frontend {

void pointAttributes(std::initializer_list<VertexAttribute> attributes, size_t stride,
                     size_t base) {
    // With an array buffer bound, GL takes the pointer argument as a byte offset: base 64 and
    // offset 12 give 76.
    for (const VertexAttribute& a : attributes)
        glVertexAttribPointer(a.location, a.size, a.type, a.normalised, GLsizei(stride),
                              reinterpret_cast<void*>(base + a.offset));
}

void pointAttributes(const std::vector<VertexAttribute>& attributes, size_t stride, size_t base) {
    for (const VertexAttribute& a : attributes)
        glVertexAttribPointer(a.location, a.size, a.type, a.normalised, GLsizei(stride),
                              reinterpret_cast<void*>(base + a.offset));
}

void enableAttributes(std::initializer_list<VertexAttribute> attributes, size_t stride) {
    for (const VertexAttribute& a : attributes)
        glEnableVertexAttribArray(a.location);
    pointAttributes(attributes, stride);
}

} // namespace frontend
