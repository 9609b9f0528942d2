#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

/// The text a headless run prints: every log line and journal entry as it is written, stamped
/// with the real time of the engine's clock (`[t=12.350 info] text`, `[t=12.350 journal]
/// entry`), and the lines the driver adds. Lines from worker threads come out whole.
class ScriptOutput {
public:
    explicit ScriptOutput(std::ostream& out);
    ~ScriptOutput();
    ScriptOutput(const ScriptOutput&) = delete;
    ScriptOutput& operator=(const ScriptOutput&) = delete;

    void line(const std::string& text);
    void line(double time, std::string_view tag, std::string_view text);
    void flush();

    /// `[t=12.350 tag] text` with the time to three decimals.
    static std::string format(double time, std::string_view tag, std::string_view text);

private:
    std::ostream& out_;
    std::mutex mutex_;
    int logSink_;
    int journalSink_;
};

} // namespace engine
