// Allowed: the program sees every layer's public headers.
#include "engine/core/World.h"
#include "frontend/world/Public.h"
#include "game/core/GameManager.h"
