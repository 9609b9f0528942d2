/*
 * Hands the address to SDL and logs SDL's reason if that fails.
 */
#include "frontend/platform/OpenUrl.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>

namespace frontend {

void openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log::warning("Could not open ", url, ": ", SDL_GetError());
}

} // namespace frontend
