// Reaches past the game's neighbours twice: into the front end, and at SDL itself.
#include "engine/core/World.h"
#include "frontend/world/Lit.h"

#include <SDL2/SDL.h>
