// Includes the clock, which includes this folder back: a folder cycle.
#include "engine/log/Line.h"
#include "engine/time/Clock.h"
