#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail, Undefined };

/// The analytics SDK of this build: every call is journaled and appended as one JSON object a
/// line to `analytics.jsonl` in the data directory. Lines look like
///   {"event":"init","t":1718131327123}
///   {"event":"design","name":"Level Fail","value":3,"t":...}        ("value" only when given)
///   {"event":"progression","status":"Start","p1":"Main Menu","t":...}   ("p2" only when given)
/// where "t" is the wall clock in milliseconds since the Unix epoch. When the file cannot be
/// opened or written, one error is logged and later events reach only the journal.
class AnalyticsSink {
public:
    explicit AnalyticsSink(std::filesystem::path dataDir);

    void initialize();
    void designEvent(std::string_view name);
    void designEvent(std::string_view name, float value);
    void progressionEvent(ProgressionStatus status, std::string_view p1);
    void progressionEvent(ProgressionStatus status, std::string_view p1, std::string_view p2);

    const std::filesystem::path& file() const { return file_; }

    static const char* statusName(ProgressionStatus status);
    static constexpr const char* fileName = "analytics.jsonl";

private:
    /// Journals the event and appends its line (one JSON object) to the file.
    void record(const std::string& journalText, const std::string& line);
    void append(const std::string& line);
    bool ensureOpen();
    void fail(std::string_view what);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
    std::mutex mutex_; // guards the file
};

} // namespace engine
