#pragma once

#include <string>

namespace frontend {

/// Opens `url` in the desktop's browser; a failure is logged.
void openUrl(const std::string& url);

} // namespace frontend
