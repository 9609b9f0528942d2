#include "engine/core/Thing.h"
