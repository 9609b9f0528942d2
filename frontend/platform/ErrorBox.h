#pragma once

#include <string>

namespace frontend {

/// Shows `text` in the desktop's error message box titled `title` and waits until it is
/// dismissed. False, at once, when no display is available to show it on.
bool showErrorBox(const std::string& title, const std::string& text);

} // namespace frontend
