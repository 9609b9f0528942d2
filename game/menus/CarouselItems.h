#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

/// The children of a carousel's object in order, hidden but for the first one.
std::vector<engine::Ref<engine::GameObject>> carouselItems(const engine::Transform& carousel);
