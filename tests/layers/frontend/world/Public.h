#pragma once
// Names no library: anyone above may include it.
#include <memory>
