/*
 * Turns the argument list into an AppOptions, or into one sentence saying what is wrong with it. A
 * single pass reads names and values, checks each value by itself and holds back the balance run's
 * options as text. Rules that span several options wait until the pass is over, because arguments
 * may come in any order; the run mode and the default log level are settled last. Throughout, the
 * small readers return nothing on bad input, and the larger ones return an error text whose
 * emptiness means success.
 */
#include "app/CommandLine.h"

#include "app/balance/Profile.h"
#include "engine/text/DecimalNumber.h"
#include "game/core/GameData.h"
#include "scenes/content/WeaponMeshes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace app {

namespace {

// The limits here and further down are also written out as digits in the error texts, so a changed
// bound needs its message changed too.
constexpr int kMaxFps = 1000;
// Far beyond any real use, and small enough that frame counts stay in range.
constexpr double kMaxAtSeconds = 24 * 60 * 60;
constexpr int kMaxLevels = 10000;
constexpr int kMinSide = 320;  // pixels: smaller screens cannot hold the reference canvas
constexpr int kMaxSide = 8192; // pixels: past what a GL driver can render to
constexpr int kMinDpi = 50;    // below any screen made
constexpr int kMaxDpi = 2000;

// Accepts the text only when the number uses all of it: "12x" stops early, "" and " 12" hold no
// number at the start, and a value too large for T sets an error code. A plus sign is refused, and
// so is a minus sign when T is unsigned.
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
        // The last number takes everything that remains, so surplus parts fail in whole():
        // "1280x720x2" read as two numbers leaves "720x2". For "1280x720" the first ends at 4, the
        // second starts at 5 and ends at 8.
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

// Both bounds are inclusive and apply to width and height alike, so an upright screen such as
// 720x1280 is as good as a wide one.
std::optional<AppOptions::Size> screenSize(std::string_view text) {
    std::optional<std::vector<int>> n = numbers(text, 'x', 2);
    if (!n || (*n)[0] < kMinSide || (*n)[1] < kMinSide || (*n)[0] > kMaxSide || (*n)[1] > kMaxSide)
        return std::nullopt;
    return AppOptions::Size{(*n)[0], (*n)[1]};
}

// Bounds each edge by itself only. Whether the edges leave enough of the screen is decided at the
// end of read(), once the size is known.
std::optional<frontend::SafeArea> safeArea(std::string_view text) {
    std::optional<std::vector<int>> n = numbers(text, ',', 4);
    if (!n || std::any_of(n->begin(), n->end(), [](int v) { return v < 0 || v > kMaxSide; }))
        return std::nullopt;
    return frontend::SafeArea{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<double> seconds(std::string_view text) {
    double value = 0;
    // The finite test matters for NaN, which would slip through both range comparisons since they
    // are false for it. Zero is a valid time.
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

constexpr int kMaxSeeds = 1000;
constexpr int kMaxJobs = 256;

// Empty parts are kept: "1,,5" gives three parts and an empty text gives one empty part, so
// levelList refuses them instead of skipping them. The views point into `text` and must not
// outlive it.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t from = 0;;) {
        std::size_t end = text.find(',', from);
        out.push_back(text.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos)
            return out;
        from = end + 1;
    }
}

/// "A-B", "N" or a list of them ("1,5,10"), within the game's levels, rising and once each.
std::optional<std::vector<int>> levelList(std::string_view text) {
    // The set gives the rising order and drops repeats: "5,1-3,2" becomes 1, 2, 3, 5.
    std::set<int> levels;
    for (std::string_view part : split(text)) {
        std::size_t dash = part.find('-');
        // Without a dash, `dash` is npos and substr takes the whole part, so "7" is the range 7 to
        // 7. A part such as "-3" has an empty first half and is refused.
        std::optional<int> first = whole<int>(part.substr(0, dash));
        std::optional<int> last =
            dash == std::string_view::npos ? first : whole<int>(part.substr(dash + 1));
        // The two emptiness tests come first because the rest dereferences the values. Checking
        // only the lower end of `first` and the upper end of `last` is enough once `first` is no
        // greater than `last`.
        if (!first || !last || *first < 1 || *last > GameData::kLevelCount || *first > *last)
            return std::nullopt;
        for (int level = *first; level <= *last; ++level)
            levels.insert(level);
    }
    return std::vector<int>(levels.begin(), levels.end());
}

/// Weapon ids in the armoury's order; "campaign" alone leaves the choice to the coins.
std::optional<std::vector<int>> weaponList(std::string_view text, bool& campaign) {
    // Set on both paths, so the caller's flag never keeps an old value. An empty list with the
    // flag set is a valid answer, unlike nullopt. Inside a longer list, "campaign" is looked up as
    // a weapon id like the rest.
    campaign = text == "campaign";
    if (campaign)
        return std::vector<int>{};
    std::set<int> weapons;
    for (std::string_view id : split(text)) {
        auto it = std::find(content::kWeaponIds.begin(), content::kWeaponIds.end(), id);
        if (it == content::kWeaponIds.end())
            return std::nullopt;
        // The number stored is the id's position in kWeaponIds, so reordering that table changes
        // which weapon a number means.
        weapons.insert(static_cast<int>(it - content::kWeaponIds.begin()));
    }
    return std::vector<int>(weapons.begin(), weapons.end());
}

// Keeps the order in which the names were given, unlike the level and weapon lists, and drops
// repeats; one unknown name refuses the whole list.
std::optional<std::vector<std::string>> profileList(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view name : split(text)) {
        if (!app::balance::Profile::find(name))
            return std::nullopt;
        if (std::find(out.begin(), out.end(), name) == out.end())
            out.emplace_back(name);
    }
    return out;
}

// Serves both as the default for --weapons and as the choices named in its error text, so the
// default passes through the same parser as typed input.
std::string weaponIds() {
    std::string out;
    for (std::string_view id : content::kWeaponIds)
        out += (out.empty() ? "" : ",") + std::string(id);
    return out;
}

// The same double use for --profiles: joined with commas, as profileList expects.
std::string profileNames() {
    std::string out;
    for (const app::balance::Profile& p : app::balance::Profile::all())
        out += (out.empty() ? "" : ",") + p.name;
    return out;
}

/// The balance run's own options, read once every argument is in.
std::string readBalance(const std::map<std::string_view, std::string_view>& given,
                        app::balance::BalanceOptions& b) {
    // Tells an option that was left out from one given with an empty value; only the former falls
    // back to a default.
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
        auto it = given.find(name);
        return it == given.end() ? std::nullopt : std::optional(it->second);
    };
    auto bad = [](std::string_view name, std::string_view v, const std::string& what) {
        return std::string(name) + " takes " + what + ", not '" + std::string(v) + "'";
    };
    if (auto v = value("--seeds")) {
        std::optional<int> n = whole<int>(*v);
        if (!n || *n < 1 || *n > kMaxSeeds)
            return bad("--seeds", *v, "a whole number from 1 to 1000");
        b.seeds = *n;
    }
    if (auto v = value("--jobs")) {
        std::optional<int> n = whole<int>(*v);
        if (!n || *n < 1 || *n > kMaxJobs)
            return bad("--jobs", *v, "a whole number from 1 to 256");
        b.jobs = *n;
    }
    // The default must itself parse: the error branch dereferences the given value, which exists
    // only when the option was typed. A level count below 10 would break that, so the default
    // range and kLevelCount belong together. The weapon and profile defaults below carry the same
    // condition.
    std::optional<std::vector<int>> levels = levelList(value("--levels").value_or("1-10"));
    if (!levels)
        return bad("--levels", *value("--levels"), "levels A-B (or a list: 1,5,10) from 1 to 10");
    b.levels = *levels;
    std::optional<std::vector<int>> weapons =
        weaponList(value("--weapons").value_or(weaponIds()), b.campaign);
    if (!weapons)
        return bad("--weapons", *value("--weapons"), "campaign or weapon ids from " + weaponIds());
    b.weapons = *weapons;
    std::optional<std::vector<std::string>> profiles =
        profileList(value("--profiles").value_or(profileNames()));
    if (!profiles)
        return bad("--profiles", *value("--profiles"), "profiles from " + profileNames());
    b.profiles = *profiles;
    return {};
}

/// Reads the arguments; returns the reason they are wrong, or nothing.
std::string read(std::span<const char* const> args, AppOptions& o, bool& help) {
    // Holds option names, not their values. Besides catching repeats, it later tells whether an
    // option was typed when its field alone cannot show that.
    std::set<std::string_view> seen;
    bool headless = false;
    bool balance = false;
    std::map<std::string_view, std::string_view> balanceGiven;
    bool at = false;
    std::optional<engine::LogLevel> chosenLevel;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        // Help ends the reading at once, so nothing after it is checked, while a mistake before it
        // has already been returned as an error.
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
        if (name == "--balance") {
            balance = true;
            continue;
        }
        // A name needs both an entry here and a branch below: without the entry it is refused as
        // unknown, and without the branch its value is read and dropped.
        static const std::set<std::string_view> withValue = {
            "--script", "--data-dir",    "--fps",        "--seed",    "--config-url",
            "--log",    "--levels",      "--screenshot", "--at",      "--journal",
            "--size",   "--safe-area",   "--seeds",      "--weapons", "--profiles",
            "--jobs",   "--frame-stats", "--vsync",      "--dpi",     "--controls"};
        if (!withValue.count(name))
            return "unknown argument '" + std::string(name) + "'";
        if (i + 1 == args.size())
            return std::string(name) + " needs a value";
        // The next argument is the value whatever it looks like, and advancing i keeps the loop
        // from reading it as a name.
        std::string_view value = args[++i];
        auto bad = [&](const char* what) {
            return std::string(name) + " takes " + what + ", not '" + std::string(value) + "'";
        };
        static const std::set<std::string_view> balanceOnly = {"--seeds", "--weapons", "--profiles",
                                                               "--jobs"};
        // --levels is kept as text too, because it means a list of levels in a balance run and a
        // single count for the autopilot.
        if (balanceOnly.count(name) || name == "--levels")
            balanceGiven[name] = value;
        if (balanceOnly.count(name)) {
            continue;
        } else if (name == "--script") {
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
            // The optional from whole() goes straight into the field, so 0 is a real seed,
            // distinct from no seed.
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
            // The arguments are searched as a whole because --balance may come after --levels.
            // Without this, "--levels 1-5 --balance" would be refused as no whole number.
            if (std::find(args.begin(), args.end(), std::string_view("--balance")) != args.end())
                continue; // the balance run's levels, read below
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
        } else if (name == "--controls") {
            if (value != "touch" && value != "mouse")
                return bad("touch or mouse");
            // Comparing after the check above means "touch" gives false, the same as the default.
            o.mouseControls = value == "mouse";
        } else if (name == "--frame-stats") {
            if (value.empty())
                return bad("a file name");
            o.frameStats = value;
        } else if (name == "--vsync") {
            if (value != "on" && value != "off")
                return bad("on or off");
            o.vsync = value == "on";
        } else if (name == "--dpi") {
            o.dpi = whole<int>(value);
            if (!o.dpi || *o.dpi < kMinDpi || *o.dpi > kMaxDpi)
                return bad("a whole number from 50 to 2000");
        } else if (name == "--at") {
            std::optional<double> s = seconds(value);
            if (!s)
                return bad("seconds from 0 to 86400");
            o.screenshotAt = *s;
            // A flag of its own, since 0 is both a valid time and the field's initial value.
            at = true;
        }
    }
    // Checked after the loop because --size may follow --safe-area. On the default 1280x720, left
    // plus right must stay below 640 and top plus bottom below 360; exactly 640 is refused.
    AppOptions::Size screen = o.size.value_or(AppOptions::Size{});
    const frontend::SafeArea& safe = o.safeArea;
    if (safe.left + safe.right >= screen.width / 2 || safe.top + safe.bottom >= screen.height / 2)
        return "--safe-area leaves less than half of the " + std::to_string(screen.width) + "x" +
               std::to_string(screen.height) + " screen";
    // A balance run leaves here with its own default log level, so the mode rules below concern
    // only the other runs.
    if (balance) {
        if (headless || !o.screenshot.empty() || !o.script.empty())
            return "--balance runs by itself; leave out --headless, --screenshot and --script";
        o.mode = RunMode::Balance;
        o.logLevel = chosenLevel.value_or(engine::LogLevel::Error);
        return readBalance(balanceGiven, o.balance);
    }
    // --levels is let through because the autopilot uses it too; the other held-back options have
    // no meaning outside a balance run.
    for (const auto& [option, value] : balanceGiven)
        if (option != "--levels")
            return std::string(option) + " goes with --balance";
    bool screenshot = !o.screenshot.empty();
    if (screenshot && headless)
        return "--screenshot renders offscreen by itself; leave out --headless";
    // True when exactly one of the two was given; neither or both is fine.
    if (screenshot != at)
        return "--screenshot and --at go together";
    bool window = !headless && !screenshot;
    // --vsync is looked up in `seen` because its field is true by default and cannot show whether
    // it was typed; an empty frameStats path does show that.
    if (!window && (!o.frameStats.empty() || seen.count("--vsync")))
        return std::string(o.frameStats.empty() ? "--vsync" : "--frame-stats") +
               " is for window runs; leave out --headless and --screenshot";
    if (seen.count("--controls") && !screenshot)
        return "--controls sets what a screenshot shows; it goes with --screenshot";
    // The order decides: a screenshot run stays one even with a script, and a script without
    // --headless plays in the window. Only a headless run is split by whether a script was given.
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

// The options are filled in a local first, because read() may have set some fields before it finds
// a mistake. They are handed over only on success, so a caller sees options, an error or the help
// flag, never half-read options.
CommandLine CommandLine::parse(std::span<const char* const> args) {
    CommandLine out;
    AppOptions options;
    out.error = read(args, options, out.help);
    if (out.error.empty() && !out.help)
        out.options = std::move(options);
    return out;
}

// Returns a string literal, so the caller frees nothing. Defaults such as 60 frames and 1280x720
// are typed out here and must follow AppOptions and readBalance when those change.
const char* CommandLine::usage() {
    return "usage:\n"
           "  zedfall                            play in a window\n"
           "  zedfall --headless                 no window: the game plays itself and prints "
           "progress\n"
           "  zedfall --headless --script FILE   run a scenario script; exit 1 when an expect "
           "fails\n"
           "  zedfall --script FILE              play a scenario script in the window, on the "
           "wall clock\n"
           "  zedfall --screenshot FILE --at SECONDS [--script FILE]\n"
           "                                     render offscreen, save a PNG, exit\n"
           "  zedfall --balance [--seeds N] [--levels A-B] [--weapons LIST|campaign]\n"
           "                    [--profiles LIST] [--jobs N]\n"
           "                                     simulated players play the levels headless on\n"
           "                                     every core; prints a table per profile and one\n"
           "                                     'balance ...' row per cell\n"
           "options:\n"
           "  --data-dir DIR    the store, analytics and log (default $XDG_DATA_HOME/zedfall,\n"
           "                    else ~/.local/share/zedfall)\n"
           "  --fps N           virtual frames per second of headless runs (default 60)\n"
           "  --seed N          seed of the game's random draws, of the simulated ad networks'\n"
           "                    random fill and of the autopilot's own choices\n"
           "  --config-url URL  the remote ad configuration's address\n"
           "  --log LEVEL       info, warning or error (default info for scripts, else warning)\n"
           "  --levels N        level results the autopilot plays to (default 3); with\n"
           "                    --balance the levels played, A-B or a list (default 1-10)\n"
           "  --seeds N         seeds per balance cell (default 6)\n"
           "  --weapons LIST    ak47,m4,sniper,shotgun,mp5 (default all), or campaign: each\n"
           "                    level with the best weapon its coins afford by then\n"
           "  --profiles LIST   novice,player,expert (default all)\n"
           "  --jobs N          balance runs side by side (default one per core)\n"
           "  --journal FILE    also write the journal (ads, analytics, links) to FILE\n"
           "  --size WxH        the window's or the offscreen screen's size in pixels\n"
           "                    (default 1280x720); the canvas scales to it as on a phone\n"
           "  --safe-area L,T,R,B  pixels at each edge kept clear of controls (a notch)\n"
           "  --frame-stats FILE   window runs: one line per presented frame (its times in ms)\n"
           "  --vsync on|off    window runs: wait for the display's refresh (default on); off\n"
           "                    runs uncapped\n"
           "  --dpi N           the screen's dots per inch, for sizes in millimetres (default\n"
           "                    the display's in a window, else 160)\n"

           "  --controls touch|mouse  the HUD a screenshot shows: with the on-screen controls\n"
           "                    (default) or as on mouse and keys, without them\n";
}

} // namespace app
