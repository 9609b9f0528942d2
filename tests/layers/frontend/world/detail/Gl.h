#pragma once
// Names GL, so it stays inside the front end.
#include <epoxy/gl.h>
