// The program may include the front end, but not what its detail/ folders keep to themselves,
// even a header that names no library.
#include "frontend/world/detail/Quiet.h"
