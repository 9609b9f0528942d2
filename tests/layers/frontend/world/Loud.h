#pragma once
// Names the front end's image library outside a detail/ folder.
#include <stb_image_write.h>
