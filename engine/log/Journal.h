#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JournalEntry {
    double time; // real time of the engine's clock
    std::string text;
};

/// The ordered record of effects at the platform's edge that the game cannot observe itself:
/// analytics events, ad SDK calls, opened links, intents, quit. Safe to append from any thread.
class Journal {
public:
    using Sink = std::function<void(const JournalEntry&)>;

    static void add(std::string text);
    static std::vector<JournalEntry> entries();
    static void clear();
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void setClock(std::function<double()> clock);
    /// Quotes text the way every journal entry does: "..." with \" and \\ escaped.
    static std::string quote(std::string_view text);
};

} // namespace engine
