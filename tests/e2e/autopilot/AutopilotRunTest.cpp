// The autopilot as ./play runs it without a display: `zedfall --headless` plays from a fresh
// data directory, and what it printed is checked against what the game journaled and stored.

#include "engine/store/Store.h"
#include "scenes/content/WeaponMeshes.h"
#include "scenes/content/WeaponPrices.h"
#include "support/TestEngine.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr int kCoinsPerKill = 50;

/// One line of the autopilot's printout, `[t=12.350 tag] text`.
struct Event {
    std::string tag;
    std::string text;
};

/// One run of the program: its exit status, its printout and its journal file.
struct PilotRun {
    int status = -1;
    std::vector<Event> events;
    std::string output;
    std::string journal;

    std::vector<std::string> texts(const std::string& tag) const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.tag == tag)
                out.push_back(e.text);
        return out;
    }
};

/// Its arguments as a stream prints them. (`"literal" + std::string&&` inserts at the front,
/// which GCC 12 at -O3 misreads as an overlapping copy and warns about with -Wrestrict.)
template <typename... Parts>
std::string printed(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

PilotRun autopilot(const fs::path& dataDir, int seed, int levels) {
    fs::path out = dataDir / "autopilot.out";
    fs::path journal = dataDir / "journal.txt";
    std::string command = std::string(ZEDFALL_PROGRAM) + " --headless --levels " +
                          std::to_string(levels) + " --seed " + std::to_string(seed) +
                          " --data-dir '" + dataDir.string() + "' --journal '" + journal.string() +
                          "' > '" + out.string() + "' 2>&1";
    PilotRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.output = slurp(out);
    run.journal = slurp(journal);
    static const std::regex line(R"(^\[t=[0-9.]+ ([^\]]+)\] (.*)$)");
    std::istringstream lines(run.output);
    for (std::string text; std::getline(lines, text);)
        if (std::smatch m; std::regex_match(text, m, line))
            run.events.push_back({m[1], m[2]});
    return run;
}

/// The progress record and the keys beside it, as the store holds them after the run.
struct Stored {
    nlohmann::json record;
    int levelReached = 0;
    int weaponSelected = 0;
};

Stored stored(const fs::path& dataDir) {
    engine::Store store(dataDir);
    return {nlohmann::json::parse(store.getString("GameData", "{}")), store.getInt("LevelReached"),
            store.getInt("WeaponSelected")};
}

/// The balance after the last coin event: "+400, balance 400".
int lastBalance(const PilotRun& run) {
    std::vector<std::string> coins = run.texts("coins");
    if (coins.empty())
        return -1;
    return std::stoi(coins.back().substr(coins.back().rfind(' ') + 1));
}

int signedSum(const std::vector<std::string>& coinEvents, bool earned) {
    int sum = 0;
    for (const std::string& text : coinEvents) {
        int change = std::stoi(text.substr(0, text.find(',')));
        if ((change > 0) == earned)
            sum += change;
    }
    return sum;
}

/// The journal's entries naming a level's end, in order: "Level Completed:" 3 gives "won 3".
std::vector<std::string> journalResults(const std::string& journal) {
    static const std::regex entry(R"#(analytics design "(Level Completed:|Level Fail)" ([0-9]+))#");
    std::vector<std::string> out;
    for (std::sregex_iterator it(journal.begin(), journal.end(), entry), end; it != end; ++it)
        out.push_back(((*it)[1] == "Level Fail" ? "lost " : "won ") + (*it)[2].str());
    return out;
}

/// "level 3 won after 0:16, ..." gives "won 3".
std::vector<std::string> printedResults(const PilotRun& run) {
    static const std::regex result(R"(^level ([0-9]+) (won|lost).*)");
    std::vector<std::string> out;
    for (const std::string& text : run.texts("result"))
        if (std::smatch m; std::regex_match(text, m, result))
            out.push_back(m[2].str() + " " + m[1].str());
    return out;
}

int highestWon(const std::vector<std::string>& results) {
    int best = 0;
    for (const std::string& r : results)
        if (r.starts_with("won "))
            best = std::max(best, std::stoi(r.substr(4)));
    return best;
}

TEST(AutopilotRun, ThreeLevelsFromAFreshDataDirectoryAgreeWithTheStore) {
    TempDir dir;
    PilotRun run = autopilot(dir.path(), 7, 3);
    ASSERT_EQ(run.status, 0) << run.output;

    // Three results, levels 1 to 3 in a row: the autopilot wins them.
    std::vector<std::string> results = printedResults(run);
    EXPECT_EQ(results, (std::vector<std::string>{"won 1", "won 2", "won 3"})) << run.output;
    EXPECT_EQ(journalResults(run.journal), results);

    // Every counted kill paid 50 coins; nothing was bought with a fresh record's 0 coins.
    Stored s = stored(dir.path());
    int kills = static_cast<int>(run.texts("kill").size());
    EXPECT_EQ(kills, 8 + 10 + 12);
    EXPECT_EQ(signedSum(run.texts("coins"), true), kills * kCoinsPerKill);
    EXPECT_EQ(signedSum(run.texts("coins"), false), 0);
    EXPECT_EQ(s.record["Coins"], lastBalance(run));
    EXPECT_EQ(s.record["Coins"], kills * kCoinsPerKill);
    EXPECT_TRUE(run.texts("weapon").empty());
    EXPECT_EQ(s.record["CheckUnlockWeapon"],
              nlohmann::json::parse("[true,false,false,false,false]"));
    EXPECT_EQ(s.record["WeaponSelected"], 0);

    // The highest level won is the stored progress, under both keys.
    EXPECT_EQ(s.record["LevelCompleted"], highestWon(results));
    EXPECT_EQ(s.levelReached, highestWon(results));
    EXPECT_NE(run.output.find("summary: 3 level results"), std::string::npos);
    EXPECT_NE(run.output.find("levels completed: 3"), std::string::npos);
    EXPECT_NE(run.output.find("log: 0 warnings, 0 errors"), std::string::npos) << run.output;
}

TEST(AutopilotRun, TheSameSeedPlaysTheSameGame) {
    TempDir first, second;
    PilotRun a = autopilot(first.path(), 11, 3);
    PilotRun b = autopilot(second.path(), 11, 3);
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    EXPECT_FALSE(a.journal.empty());
    EXPECT_EQ(a.journal, b.journal);
    for (const char* tag : {"result", "kill", "coins", "press"})
        EXPECT_EQ(a.texts(tag), b.texts(tag)) << tag;
}

/// The weapon the autopilot buys with the record's coins: the dearest one it does not own that
/// the coins pay for (the first session has bought nothing yet).
std::size_t weaponToBuy(const nlohmann::json& record) {
    const int coins = record["Coins"];
    std::size_t pick = 0;
    for (std::size_t i = 1; i < content::kWeaponPrices.size(); ++i)
        if (!record["CheckUnlockWeapon"][i].get<bool>() && content::kWeaponPrices[i] <= coins)
            pick = i;
    return pick;
}

TEST(AutopilotRun, ASecondSessionSpendsTheCoinsOnTheNextWeapon) {
    TempDir dir;
    PilotRun first = autopilot(dir.path(), 7, 3);
    ASSERT_EQ(first.status, 0) << first.output;
    Stored before = stored(dir.path());
    const std::size_t next = weaponToBuy(before.record);
    const int price = content::kWeaponPrices[next];
    const std::string id(content::kWeaponIds[next]);
    int coins = before.record["Coins"];
    ASSERT_GT(next, 0u) << "the first session should earn a weapon's price";

    PilotRun second = autopilot(dir.path(), 7, 1);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.texts("weapon"), std::vector<std::string>{id + " bought"});
    std::vector<std::string> coinEvents = second.texts("coins");
    ASSERT_FALSE(coinEvents.empty());
    EXPECT_EQ(coinEvents.front(), printed("-", price, ", balance ", coins - price));

    // The next level opens with the new weapon in hand.
    int level = highestWon(printedResults(first)) + 1;
    EXPECT_EQ(printedResults(second).size(), 1u);
    EXPECT_TRUE(printedResults(second).front().ends_with(printed(" ", level)));
    EXPECT_NE(second.output.find(printed("level ", level, " starts")), std::string::npos);
    EXPECT_NE(second.output.find(id + " in hand"), std::string::npos) << second.output;

    Stored s = stored(dir.path());
    EXPECT_EQ(s.record["CheckUnlockWeapon"][next], true);
    EXPECT_EQ(s.record["WeaponSelected"], static_cast<int>(next));
    EXPECT_EQ(s.weaponSelected, static_cast<int>(next));
    EXPECT_EQ(s.record["Coins"], lastBalance(second));
    EXPECT_EQ(signedSum(second.texts("coins"), true),
              static_cast<int>(second.texts("kill").size()) * kCoinsPerKill);
}

} // namespace
