/*
 * Delivers log lines to registered sinks and stores none itself, so a line written with no sink is
 * lost. The level check happens in Log::write, before emit stamps the time and calls the sinks in
 * the order they were added. LogCapture is one such sink, registered for its own lifetime.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::recursive_mutex mutex; // ad SDK workers may log from their threads
    std::vector<std::pair<int, Log::Sink>> sinks;
    std::function<double()> clock;
    int nextId = 1;
};

LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void Log::setClock(std::function<double()> clock) {
    std::lock_guard lock(state().mutex);
    state().clock = std::move(clock);
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextId++;
    state().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [id](const auto& s) { return s.first == id; });
}

const char* Log::name(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::emit(LogLevel level, std::string text) {
    std::lock_guard lock(state().mutex);
    // Without a clock, lines carry time 0. Clock and sinks run under the lock, so a slow sink
    // holds up other threads that log.
    LogLine line{state().clock ? state().clock() : 0.0, level, std::move(text)};
    for (const auto& [id, sink] : state().sinks)
        sink(line);
}

// The sink captures this, so the object must stay at one address. lines_ is declared before sink_
// and is therefore ready when the first line arrives.
LogCapture::LogCapture() : sink_(Log::addSink([this](const LogLine& l) { lines_.push_back(l); })) {}

// Unregisters before lines_ is destroyed, so no later line reaches a dead vector.
LogCapture::~LogCapture() {
    Log::removeSink(sink_);
}

bool LogCapture::contains(std::string_view text) const {
    // The match is case-sensitive and within a single line's text.
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

} // namespace engine
