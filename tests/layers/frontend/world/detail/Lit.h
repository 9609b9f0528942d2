#pragma once
// Private too: it includes a private header of its own layer.
#include "frontend/world/detail/Gl.h"
