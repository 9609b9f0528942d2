// Allowed: the engine names its own libraries in its sources.
#include <sqlite3.h>
