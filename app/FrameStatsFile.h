#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace app {

/// The times of a window run's presented frames, one line each, for measuring the window as a
/// player sees it: `frame N cpu_ms=... present_ms=... total_ms=...`.
class FrameStatsFile {
public:
    struct Frame {
        double cpuMs = 0;     // events, the engine step and drawing, before any pacing wait
        double presentMs = 0; // the buffer swap
        double totalMs = 0;   // since the previous frame was presented
    };

    /// Starts the file afresh; false, with the reason in `error`, when it cannot be written.
    bool open(const std::filesystem::path& file, std::string& error);
    /// Adds the next frame's line; each line reaches the file whole, so a run stopped by a
    /// signal leaves only complete lines.
    void write(const Frame& frame);
    /// Whether every line so far reached the file.
    bool good() const { return out_.good(); }

    static std::string line(int number, const Frame& frame);

private:
    std::ofstream out_;
    int frames_ = 0;
};

} // namespace app
