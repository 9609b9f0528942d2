#pragma once

#include <string>

namespace engine {

/// Draws the screen as it stands and saves it as a PNG, for sharing. The front end makes it:
/// the engine holds no drawing of its own.
class ScreenPicture {
public:
    virtual ~ScreenPicture() = default;
    /// Replaces the file at `path`; false, with the reason logged, when it cannot.
    virtual bool save(const std::string& path) = 0;
};

} // namespace engine
