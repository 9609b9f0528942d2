// Allowed: a layer's own tests may look inside it.
#include "frontend/world/detail/Lit.h"
