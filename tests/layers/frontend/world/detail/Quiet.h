#pragma once
// Names no library, but a detail/ folder keeps it inside the front end all the same.
#include <vector>
