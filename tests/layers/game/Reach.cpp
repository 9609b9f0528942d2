// Reaches past the game's neighbours: into the front end, at SDL and at stb themselves.
#include "engine/core/World.h"
#include "frontend/world/detail/Lit.h"

#include <SDL2/SDL.h>
#include <stb_truetype.h>
