#pragma once
// Names the engine's JSON library in a header.
#include <nlohmann/json_fwd.hpp>
