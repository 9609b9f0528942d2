/*
 * Checks that a call on the analytics sink leaves the same event in two places: an entry in the
 * static journal and a JSON line in a file under the sink's directory. A table pairs calls with
 * the journal text and JSON they must give; one test sends them all through a single sink and
 * compares entry, line and row of the same index. The other tests cover appending by later sinks,
 * a value JSON cannot hold and a file that cannot be written. The fixture supplies a new directory
 * and an emptied journal, because the journal outlives the sinks.
 */
#include "engine/analytics/AnalyticsSink.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AnalyticsSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "zf-analytics-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the pattern must be a writable
        // local and holds the real path only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Entries left by an earlier test in the same process would otherwise upset the counts and
        // the index matching.
        Journal::clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Opens the file afresh at each call and gives the lines in written order; a missing file
    // gives an empty vector, as the first getline already fails.
    std::vector<std::string> fileLines() const {
        std::ifstream in(dir_ / AnalyticsSink::fileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path dir_;
};

struct Call {
    std::function<void(AnalyticsSink&)> send;
    std::string journal;
    json expected; // the line in the file, without its time
};

const std::vector<Call>& calls() {
    using S = ProgressionStatus;
    static const std::vector<Call> table = {
        {[](AnalyticsSink& a) { a.initialize(); }, "analytics init", {{"event", "init"}}},
        {[](AnalyticsSink& a) { a.designEvent("Main Menu"); },
         R"(analytics design "Main Menu")",
         {{"event", "design"}, {"name", "Main Menu"}}},
        {[](AnalyticsSink& a) { a.designEvent("Level Completed:", 3.0f); },
         R"(analytics design "Level Completed:" 3)",
         {{"event", "design"}, {"name", "Level Completed:"}, {"value", 3}}},
        {[](AnalyticsSink& a) { a.designEvent("Level Fail", 2.5f); },
         R"(analytics design "Level Fail" 2.5)",
         {{"event", "design"}, {"name", "Level Fail"}, {"value", 2.5}}},
        {[](AnalyticsSink& a) { a.designEvent("tenth", 0.1f); },
         R"(analytics design "tenth" 0.1)",
         {{"event", "design"}, {"name", "tenth"}, {"value", 0.1}}},
        {[](AnalyticsSink& a) { a.designEvent("say \"hi\" \\ bye", -7.0f); },
         R"(analytics design "say \"hi\" \\ bye" -7)",
         {{"event", "design"}, {"name", "say \"hi\" \\ bye"}, {"value", -7}}},
        {[](AnalyticsSink& a) { a.progressionEvent(S::Start, "Main Menu"); },
         R"(analytics progression Start "Main Menu")",
         {{"event", "progression"}, {"status", "Start"}, {"p1", "Main Menu"}}},
        {[](AnalyticsSink& a) { a.progressionEvent(S::Fail, "4"); },
         R"(analytics progression Fail "4")",
         {{"event", "progression"}, {"status", "Fail"}, {"p1", "4"}}},
        {[](AnalyticsSink& a) { a.progressionEvent(S::Complete, "Next Button For Level ", "5"); },
         R"(analytics progression Complete "Next Button For Level " "5")",
         {{"event", "progression"},
          {"status", "Complete"},
          {"p1", "Next Button For Level "},
          {"p2", "5"}}},
        {[](AnalyticsSink& a) { a.progressionEvent(S::Undefined, "Zombie \"7\"", "ü"); },
         R"(analytics progression Undefined "Zombie \"7\"" "ü")",
         {{"event", "progression"}, {"status", "Undefined"}, {"p1", "Zombie \"7\""}, {"p2", "ü"}}},
    };
    return table;
}

// Wall-clock time since the epoch, to be comparable with the "t" the sink writes; a steady clock
// has another origin.
long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TEST_F(AnalyticsSinkTest, EachCallIsJournaledAndWrittenAsAJsonLine) {
    long long before = nowMs();
    {
        // The sink lives only in this block, so the second clock reading and the reading of the
        // file both come after its end.
        AnalyticsSink sink(dir_);
        for (const auto& call : calls())
            call.send(sink);
    }
    long long after = nowMs();

    auto entries = Journal::entries();
    auto lines = fileLines();
    // These two checks are fatal because the loop indexes both vectors by the table's size.
    ASSERT_EQ(entries.size(), calls().size());
    ASSERT_EQ(lines.size(), calls().size());
    for (std::size_t i = 0; i < calls().size(); ++i) {
        SCOPED_TRACE(calls()[i].journal);
        EXPECT_EQ(entries[i].text, calls()[i].journal);
        json line = json::parse(lines[i]);
        ASSERT_TRUE(line.contains("t"));
        EXPECT_GE(line["t"].get<long long>(), before);
        EXPECT_LE(line["t"].get<long long>(), after);
        // The time differs from run to run, so it is checked as a range and then removed to let
        // the rest be compared exactly.
        line.erase("t");
        // The JSON library holds an integer 3 and a float 3.0 equal, so this cannot tell the two
        // spellings apart; the text searches after the loop do.
        EXPECT_EQ(line, calls()[i].expected);
    }
    // Values are written in the journal's shortest form, not as 3.0 or 0.10000000149011612.
    EXPECT_NE(lines[2].find(R"("value":3,)"), std::string::npos) << lines[2];
    // The comma in the pattern ends the number, so 0.10000000149011612 would not match.
    EXPECT_NE(lines[4].find(R"("value":0.1,)"), std::string::npos) << lines[4];
}

TEST_F(AnalyticsSinkTest, LaterSinksAppendToTheFile) {
    // Each temporary sink is gone at the end of its statement, so the second one meets a file that
    // already has a line and must not truncate it.
    AnalyticsSink(dir_).initialize();
    AnalyticsSink(dir_).designEvent("Second Loading");
    auto lines = fileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[0])["event"], "init");
    EXPECT_EQ(json::parse(lines[1])["name"], "Second Loading");
}

TEST_F(AnalyticsSinkTest, NonFiniteValueIsJournaledAndWrittenAsNull) {
    LogCapture log;
    AnalyticsSink sink(dir_);
    // JSON has no infinity: the file gets null, the journal keeps "inf", and a warning names the
    // event.
    sink.designEvent("odd", INFINITY);
    EXPECT_EQ(Journal::entries().back().text, R"(analytics design "odd" inf)");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "odd"));
    auto lines = fileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(json::parse(lines[0])["value"].is_null());
}

TEST_F(AnalyticsSinkTest, UnwritableFileLogsOneErrorAndJournalKeepsEverything) {
    // A path below a regular file cannot be created whatever the user's permissions, so the
    // failure also occurs for root.
    std::ofstream(dir_ / "occupied") << "a file where the data directory should be";
    LogCapture log;
    AnalyticsSink sink(dir_ / "occupied");
    sink.initialize();
    sink.designEvent("Main Menu");
    sink.progressionEvent(ProgressionStatus::Start, "Main Menu");

    EXPECT_EQ(Journal::entries().size(), 3u);
    int errors = 0;
    for (const auto& line : log.lines())
        errors +=
            line.level == LogLevel::Error && line.text.find("analytics.jsonl") != std::string::npos;
    // Three events went to the unwritable file, yet the failure is reported once, not once per
    // event.
    EXPECT_EQ(errors, 1);
}

} // namespace
} // namespace engine
