#include "app/ConsoleLog.h"

#include "engine/log/Log.h"

#include <cstdio>

namespace app {

ConsoleLog::ConsoleLog()
    : sink_(engine::Log::addSink([](const engine::LogLine& line) {
          if (line.level == engine::LogLevel::Info)
              return;
          // One write per line, so lines from other threads do not interleave.
          std::string text =
              "zedfall: " + std::string(engine::Log::name(line.level)) + ": " + line.text + "\n";
          std::fputs(text.c_str(), stderr);
      })) {}

ConsoleLog::~ConsoleLog() {
    engine::Log::removeSink(sink_);
}

} // namespace app
