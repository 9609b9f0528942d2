#include "app/CommandLine.h"

#include "engine/text/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

namespace app {

namespace {

constexpr int kMaxFps = 1000;
// Far beyond any real use, and small enough that frame counts stay in range.
constexpr double kMaxAtSeconds = 24 * 60 * 60;
constexpr int kMaxLevels = 10000;
constexpr int kMinSide = 320;  // pixels: smaller screens cannot hold the reference canvas
constexpr int kMaxSide = 8192; // pixels: past what a GL driver can render to

template <class T>
std::optional<T> whole(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Whole numbers separated by `separator`, all of them or nothing.
std::optional<std::vector<int>> numbers(std::string_view text, char separator, size_t count) {
    std::vector<int> out;
    size_t from = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t end = i + 1 == count ? text.size() : text.find(separator, from);
        if (end == std::string_view::npos)
            return std::nullopt;
        std::optional<int> n = whole<int>(text.substr(from, end - from));
        if (!n)
            return std::nullopt;
        out.push_back(*n);
        from = end + 1;
    }
    return out;
}

std::optional<AppOptions::Size> screenSize(std::string_view text) {
    std::optional<std::vector<int>> n = numbers(text, 'x', 2);
    if (!n || (*n)[0] < kMinSide || (*n)[1] < kMinSide || (*n)[0] > kMaxSide || (*n)[1] > kMaxSide)
        return std::nullopt;
    return AppOptions::Size{(*n)[0], (*n)[1]};
}

std::optional<frontend::SafeArea> safeArea(std::string_view text) {
    std::optional<std::vector<int>> n = numbers(text, ',', 4);
    if (!n || std::any_of(n->begin(), n->end(), [](int v) { return v < 0 || v > kMaxSide; }))
        return std::nullopt;
    return frontend::SafeArea{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<double> seconds(std::string_view text) {
    double value = 0;
    auto [end, ec] = engine::readDecimal(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0 || value > kMaxAtSeconds)
        return std::nullopt;
    return value;
}

std::optional<engine::LogLevel> logLevel(std::string_view text) {
    if (text == "info")
        return engine::LogLevel::Info;
    if (text == "warning")
        return engine::LogLevel::Warning;
    if (text == "error")
        return engine::LogLevel::Error;
    return std::nullopt;
}

/// Reads the arguments; returns the reason they are wrong, or nothing.
std::string read(std::span<const char* const> args, AppOptions& o, bool& help) {
    std::set<std::string_view> seen;
    bool headless = false;
    bool at = false;
    std::optional<engine::LogLevel> chosenLevel;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        if (name == "--help" || name == "-h") {
            help = true;
            return {};
        }
        if (!seen.insert(name).second)
            return std::string(name) + " is given twice";
        if (name == "--headless") {
            headless = true;
            continue;
        }
        static const std::set<std::string_view> withValue = {
            "--script", "--data-dir",   "--fps", "--seed",    "--config-url", "--log",
            "--levels", "--screenshot", "--at",  "--journal", "--size",       "--safe-area"};
        if (!withValue.count(name))
            return "unknown argument '" + std::string(name) + "'";
        if (i + 1 == args.size())
            return std::string(name) + " needs a value";
        std::string_view value = args[++i];
        auto bad = [&](const char* what) {
            return std::string(name) + " takes " + what + ", not '" + std::string(value) + "'";
        };
        if (name == "--script") {
            o.script = value;
        } else if (name == "--data-dir") {
            if (value.empty())
                return bad("a directory");
            o.dataDir = value;
        } else if (name == "--fps") {
            std::optional<int> fps = whole<int>(value);
            if (!fps || *fps < 1 || *fps > kMaxFps)
                return bad("a whole number from 1 to 1000");
            o.fps = *fps;
        } else if (name == "--seed") {
            o.seed = whole<std::uint32_t>(value);
            if (!o.seed)
                return bad("a whole number from 0 to 4294967295");
        } else if (name == "--config-url") {
            if (value.empty())
                return bad("an address");
            o.configUrl = value;
        } else if (name == "--log") {
            std::optional<engine::LogLevel> level = logLevel(value);
            if (!level)
                return bad("info, warning or error");
            chosenLevel = *level;
        } else if (name == "--levels") {
            o.levels = whole<int>(value);
            if (!o.levels || *o.levels < 1 || *o.levels > kMaxLevels)
                return bad("a whole number from 1 to 10000");
        } else if (name == "--journal") {
            if (value.empty())
                return bad("a file name");
            o.journal = value;
        } else if (name == "--screenshot") {
            if (value.empty())
                return bad("a file name");
            o.screenshot = value;
        } else if (name == "--size") {
            o.size = screenSize(value);
            if (!o.size)
                return bad("WIDTHxHEIGHT in pixels, each from 320 to 8192");
        } else if (name == "--safe-area") {
            std::optional<frontend::SafeArea> safe = safeArea(value);
            if (!safe)
                return bad("LEFT,TOP,RIGHT,BOTTOM in pixels, each 0 or more");
            o.safeArea = *safe;
        } else if (name == "--at") {
            std::optional<double> s = seconds(value);
            if (!s)
                return bad("seconds from 0 to 86400");
            o.screenshotAt = *s;
            at = true;
        }
    }
    AppOptions::Size screen = o.size.value_or(AppOptions::Size{});
    const frontend::SafeArea& safe = o.safeArea;
    if (safe.left + safe.right >= screen.width / 2 || safe.top + safe.bottom >= screen.height / 2)
        return "--safe-area leaves less than half of the " + std::to_string(screen.width) + "x" +
               std::to_string(screen.height) + " screen";
    bool screenshot = !o.screenshot.empty();
    if (screenshot && headless)
        return "--screenshot renders offscreen by itself; leave out --headless";
    if (screenshot != at)
        return "--screenshot and --at go together";
    if (!o.script.empty() && !headless && !screenshot)
        return "--script runs with --headless (or --screenshot)";
    o.mode = screenshot         ? RunMode::Screenshot
             : !headless        ? RunMode::Window
             : o.script.empty() ? RunMode::Autopilot
                                : RunMode::Script;
    // Scripts check information lines; elsewhere the per-frame diagnostics would only cost.
    o.logLevel = chosenLevel.value_or(o.mode == RunMode::Script ? engine::LogLevel::Info
                                                                : engine::LogLevel::Warning);
    return {};
}

} // namespace

CommandLine CommandLine::parse(std::span<const char* const> args) {
    CommandLine out;
    AppOptions options;
    out.error = read(args, options, out.help);
    if (out.error.empty() && !out.help)
        out.options = std::move(options);
    return out;
}

const char* CommandLine::usage() {
    return "usage:\n"
           "  zedfall                            play in a window\n"
           "  zedfall --headless                 no window: the game plays itself and prints "
           "progress\n"
           "  zedfall --headless --script FILE   run a scenario script; exit 1 when an expect "
           "fails\n"
           "  zedfall --screenshot FILE --at SECONDS [--script FILE]\n"
           "                                     render offscreen, save a PNG, exit\n"
           "options:\n"
           "  --data-dir DIR    the store, analytics and log (default $XDG_DATA_HOME/zedfall,\n"
           "                    else ~/.local/share/zedfall)\n"
           "  --fps N           virtual frames per second of headless runs (default 60)\n"
           "  --seed N          seed of the game's random draws, of the simulated ad networks'\n"
           "                    random fill and of the autopilot's own choices\n"
           "  --config-url URL  the remote ad configuration's address\n"
           "  --log LEVEL       info, warning or error (default info for scripts, else warning)\n"
           "  --levels N        level results the autopilot plays to (default 3)\n"
           "  --journal FILE    also write the journal (ads, analytics, links) to FILE\n"
           "  --size WxH        the window's or the offscreen screen's size in pixels\n"
           "                    (default 1280x720); the canvas scales to it as on a phone\n"
           "  --safe-area L,T,R,B  pixels at each edge kept clear of controls (a notch)\n";
}

} // namespace app
