#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// A box over `mesh`'s bounds in the colour that covers most of its surface: what a detailed
/// part reads as from far away, in twelve triangles.
MeshPtr boxStandIn(const Mesh& mesh);

} // namespace engine
