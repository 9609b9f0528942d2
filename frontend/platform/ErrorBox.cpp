#include "frontend/platform/ErrorBox.h"

#include <SDL2/SDL.h>

namespace frontend {

bool showErrorBox(const std::string& title, const std::string& text) {
    // SDL may show a message box before, or without, its video subsystem.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
}

} // namespace frontend
