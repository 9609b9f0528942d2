/*
 * Numbers presented frames from 1 and appends each to a stream that is flushed line by line, so
 * its state afterwards covers what was just written.
 */
#include "app/FrameStatsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

bool FrameStatsFile::open(const std::filesystem::path& file, std::string& error) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write the frame stats to " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void FrameStatsFile::write(const Frame& frame) {
    // The count goes up before formatting, so the first line says frame 1.
    out_ << line(++frames_, frame) << '\n';
    out_.flush();
}

std::string FrameStatsFile::line(int number, const Frame& frame) {
    char text[128];
    std::snprintf(text, sizeof text, "frame %d cpu_ms=%.3f present_ms=%.3f total_ms=%.3f", number,
                  frame.cpuMs, frame.presentMs, frame.totalMs);
    return text;
}

} // namespace app
