// Reaches the JSON library through an engine header.
#include "engine/Json.h"
#include "game/core/GameManager.h"
