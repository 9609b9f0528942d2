// Reaches the JSON library through an engine header.
#include "engine/detail/Json.h"
#include "game/core/GameManager.h"
