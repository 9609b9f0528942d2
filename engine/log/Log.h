#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    double time; // real time of the engine's clock when written
    LogLevel level;
    std::string text;
};

/// The process-wide log. Lines below the level are dropped before they are formatted, so a
/// per-frame information line costs one comparison when information is off.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    template <class... Parts>
    static void info(const Parts&... parts) {
        write(LogLevel::Info, parts...);
    }
    template <class... Parts>
    static void warning(const Parts&... parts) {
        write(LogLevel::Warning, parts...);
    }
    template <class... Parts>
    static void error(const Parts&... parts) {
        write(LogLevel::Error, parts...);
    }
    template <class... Parts>
    static void write(LogLevel level, const Parts&... parts) {
        if (!enabled(level))
            return;
        if constexpr ((std::is_convertible_v<const Parts&, std::string_view> && ...)) {
            // Text only (most per-frame lines): joined without a stream.
            std::string text;
            (text.append(std::string_view(parts)), ...);
            emit(level, std::move(text));
        } else {
            std::ostringstream out;
            (out << ... << parts);
            emit(level, out.str());
        }
    }

    static bool enabled(LogLevel level) { return level >= threshold_; }
    static void setLevel(LogLevel level) { threshold_ = level; }
    static LogLevel level() { return threshold_; }
    static void setClock(std::function<double()> clock);

    /// Sinks receive every line that passes the level; the returned id removes the sink.
    static int addSink(Sink sink);
    static void removeSink(int id);

    static const char* name(LogLevel level);

private:
    static void emit(LogLevel level, std::string text);
    static inline LogLevel threshold_ = LogLevel::Info;
};

/// Collects the lines written while it lives; tests read them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int sink_;
};

} // namespace engine
