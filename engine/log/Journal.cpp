/*
 * Keeps a process-wide list of timestamped entries and passes each new one to the registered
 * sinks. All functions that touch the shared state take its one mutex first.
 */
#include "engine/log/Journal.h"

#include <mutex>

namespace engine {

namespace {

struct JournalState {
    // Recursive because add() runs the clock and the sinks under the lock; a callback that
    // journals on the same thread would otherwise deadlock.
    std::recursive_mutex mutex;
    std::vector<JournalEntry> entries;
    std::vector<std::pair<int, Journal::Sink>> sinks;
    std::function<double()> clock;
    int nextId = 1;
};

JournalState& state() {
    static JournalState s;
    return s;
}

} // namespace

void Journal::add(std::string text) {
    std::lock_guard lock(state().mutex);
    JournalEntry entry{state().clock ? state().clock() : 0.0, std::move(text)};
    // Sinks run before the entry is stored, so entries() called from a sink does not include it
    // yet.
    for (const auto& [id, sink] : state().sinks)
        sink(entry);
    state().entries.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::entries() {
    std::lock_guard lock(state().mutex);
    return state().entries;
}

void Journal::clear() {
    std::lock_guard lock(state().mutex);
    state().entries.clear();
}

int Journal::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextId++;
    state().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Journal::removeSink(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [id](const auto& s) { return s.first == id; });
}

void Journal::setClock(std::function<double()> clock) {
    std::lock_guard lock(state().mutex);
    state().clock = std::move(clock);
}

std::string Journal::quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // For example, a"b becomes "a\"b". Other characters, line breaks included, pass unchanged.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace engine
