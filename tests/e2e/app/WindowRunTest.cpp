// The window's measuring aids, in a real window loop on SDL's offscreen driver: a scenario on the
// wall clock, its `quit` closing the window, and a line of times per presented frame.

#include "app/FrameStatsFile.h"
#include "support/TestEngine.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A status of -1 means the program did not exit normally, so it can never match an exit code a
// test expects.
struct WindowResult {
    int status = -1;
    std::string output;
};

// The arguments go into a shell command exactly as given, so the caller has to quote the paths
// inside them. Output and errors share one file, which each run in the same directory overwrites,
// while the data directory beside it carries over to the next run.
WindowResult runWindow(const std::string& arguments, const TempDir& dir) {
    fs::path out = dir.path() / "run.out";
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                          std::string(ZEDFALL_PROGRAM) + " " + arguments + " --data-dir '" +
                          (dir.path() / "data").string() + "' > '" + out.string() + "' 2>&1";
    WindowResult run;
    int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: a program that exits with 2 is read as
    // 2 only through WEXITSTATUS.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    run.output = text.str();
    return run;
}

fs::path writeScript(const TempDir& dir, const std::string& text) {
    fs::path script = dir.path() / "walk.zs";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(script) << text;
    return script;
}

struct FrameLine {
    int number;
    double cpu, present, total;
};

// Lines of any other shape land in `bad` instead of stopping the read. A missing file leaves both
// lists empty, so a caller must also check that frames came back.
std::vector<FrameLine> readFrames(const fs::path& file, std::vector<std::string>& bad) {
    static const std::regex shape(
        R"(frame (\d+) cpu_ms=(\d+\.\d{3}) present_ms=(\d+\.\d{3}) total_ms=(\d+\.\d{3}))");
    std::vector<FrameLine> frames;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_match(line, m, shape)) {
            bad.push_back(line);
            continue;
        }
        frames.push_back({std::stoi(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return frames;
}

TEST(WindowRun, ScriptedWindowWritesALinePerPresentedFrame) {
    TempDir dir;
    fs::path stats = dir.path() / "frames.txt";
    fs::path script = writeScript(dir, "wait 0.5\n"
                                       "expect nolog \"Exception\"\n"
                                       "quit\n");
    WindowResult run = runWindow("--vsync off --script '" + script.string() + "' --frame-stats '" +
                                     stats.string() + "'",
                                 dir);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script: 1 passed, 0 failed"), std::string::npos) << run.output;
    std::vector<std::string> bad;
    std::vector<FrameLine> frames = readFrames(stats, bad);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(bad.empty()) << bad.front();
    ASSERT_GT(frames.size(), 2u);
    // Sums total_ms over the frames. The bound at the end is the 500 ms wait less two frames at 60
    // a second: 500 - 33.3, about 466.7 ms.
    double shown = 0;
    // Numbers must run from 1 without a gap. The 0.002 ms of slack covers rounding, as three
    // figures cut to three decimals can be off by 0.0015 together.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].number, int(i + 1));
        // A frame's interval holds its own work and swap.
        EXPECT_GE(frames[i].total + 0.002, frames[i].cpu + frames[i].present) << i;
        shown += frames[i].total;
    }
    // The script's wait runs on the wall clock, which the presented frames cover (all but the
    // first frame's worth the clock starts with).
    EXPECT_GE(shown, 500.0 - 1000.0 / 60 * 2);
}

TEST(WindowRun, RefusesWhatItCannotUse) {
    TempDir dir;
    // Arguments that are refused exit with 2. A stats file that cannot be opened, here in a
    // directory nobody made, exits with 1.
    struct Case {
        std::string arguments;
        int status;
        std::string says;
    } cases[] = {
        {"--vsync maybe", 2, "--vsync takes on or off, not 'maybe'"},
        {"--headless --frame-stats f.txt", 2, "--frame-stats is for window runs"},
        {"--screenshot s.png --at 1 --vsync off", 2, "--vsync is for window runs"},
        {"--frame-stats '" + (dir.path() / "no" / "such" / "f.txt").string() + "'", 1,
         "cannot write the frame stats to"},
    };
    for (const Case& c : cases) {
        WindowResult run = runWindow(c.arguments, dir);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(FrameStatsFile, LineGivesEachTimeInMilliseconds) {
    // Short values are padded (4.25 to 4.250) and long ones rounded (16.6667 to 16.667), the three
    // decimals that readFrames insists on.
    EXPECT_EQ(app::FrameStatsFile::line(7, {4.25, 0.5, 16.6667}),
              "frame 7 cpu_ms=4.250 present_ms=0.500 total_ms=16.667");
}

} // namespace
