/*
 * Launches the zedfall program as a child process through the shell, then judges each run by its
 * exit code, its printed output and the PNG file it leaves behind. A test builds a command line,
 * run() executes it to the end, and load() or pixels() decodes the picture, so a picture can be
 * read only after its run has returned. The fixture keeps pictures, scripts and the program's data
 * directory under one temporary directory. Runs within a test share that data directory unless the
 * test deletes it in between.
 */
#include "support/TestEngine.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

/// The game's program, built beside this test program.
fs::path zedfall() {
    // The link names the running test binary, so the result does not depend on the working
    // directory. For /b/tests/t the two parent steps give /b, and the program is /b/app/zedfall.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "zedfall";
}

struct ProgramRun {
    // Stays -1 if the pipe cannot be opened, a value that no normal exit (0 to 255) can produce.
    int exitCode = -1;
    std::string output; // stdout and stderr
};

// Both strings reach the shell as they are: environment may hold NAME=value pairs for env, and
// callers must quote the paths they put in either one.
ProgramRun run(const std::string& environment, const std::string& arguments) {
    // A cross build's program runs through its emulator.
    std::string command = "env SDL_VIDEODRIVER=offscreen " + environment + " " + ZEDFALL_LAUNCHER +
                          " '" + zedfall().string() + "' " + arguments + " 2>&1";
    ProgramRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    // fread returns 0 at the end of the output, which ends the loop. Closing the pipe earlier
    // could kill a program that is still writing.
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit, so an end by signal is reported as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

struct Picture {
    int width = 0, height = 0;
    int colours = 0;    // distinct colours, at 4 bits a channel
    int brightText = 0; // near-white pixels: the loading screen's text
};

// A file that is missing or cannot be decoded gives 0 colours and 0 bright pixels, so the tests'
// lower bounds fail without a separate check.
Picture load(const fs::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (!data)
        return p;
    std::set<int> colours;
    for (int i = 0; i < p.width * p.height; ++i) {
        const unsigned char* px = data + 3 * i;
        // Keeps the top four bits of each channel and packs them into 12 bits, so tiny shade
        // differences do not count as new colours. For example (255, 128, 16) becomes 15, 8 and 1,
        // packed as 0xF81.
        colours.insert((px[0] >> 4) << 8 | (px[1] >> 4) << 4 | px[2] >> 4);
        // The condition adds 0 or 1. All three channels must exceed 200, so pure yellow (255, 255,
        // 0) is not counted.
        p.brightText += px[0] > 200 && px[1] > 200 && px[2] > 200;
    }
    p.colours = int(colours.size());
    stbi_image_free(data);
    return p;
}

/// Screenshots taken by the program itself, as `zedfall --screenshot` takes them.
class ScreenshotRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // FAIL is fatal, and a fatal failure in SetUp keeps the test body from running.
        if (!fs::exists(zedfall()))
            FAIL() << "build the zedfall program first: " << zedfall();
    }
    // A caller that passes extra replaces the default "--at 1" and has to give its own moment.
    ProgramRun shoot(const std::string& environment, const std::string& extra = "--at 1") {
        return run(environment, "--screenshot '" + picture.string() + "' " + extra +
                                    " --data-dir '" + (dir.path() / "data").string() + "'");
    }
    testing_support::TempDir dir;
    // Must stay below dir, since members are initialised in order of declaration and this one uses
    // dir.
    fs::path picture = dir.path() / "shot.png";
};

TEST_F(ScreenshotRunTest, TheStartUpScreenIsDrawnAt1280By720) {
    ProgramRun r = shoot("");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture p = load(picture);
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    EXPECT_GT(p.colours, 20) << "not blank";
    EXPECT_GT(p.brightText, 500) << "the title and tip are drawn";
    EXPECT_EQ(r.output.find("zedfall: error:"), std::string::npos) << r.output;
}

TEST_F(ScreenshotRunTest, AMissingFontLeavesTheTextOutWithAClearMessage) {
    // The directory is never created, so the program finds no font file there.
    ProgramRun r = shoot("ZEDFALL_FONT_DIR='" + (dir.path() / "no-fonts").string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Font file missing"), std::string::npos) << r.output;
    Picture p = load(picture);
    // Also guards the next check: an unreadable picture has no bright pixels and would pass that
    // one alone.
    EXPECT_GT(p.colours, 20) << "the shapes are still drawn";
    EXPECT_LT(p.brightText, 100) << "but no text";
}

TEST_F(ScreenshotRunTest, AFailedAudioDeviceRunsSilentlyWithAClearMessage) {
    ProgramRun r = shoot("SDL_AUDIODRIVER=nonexistent");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Audio output unavailable"), std::string::npos) << r.output;
    EXPECT_GT(load(picture).colours, 20);
}

TEST_F(ScreenshotRunTest, AScriptDrivesTheRunUpToTheMoment) {
    fs::path script = dir.path() / "menu.zs";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(script) << "until scene MainMenu within 15\nexpect scene MainMenu\n";
    ProgramRun r = shoot("", "--at 11 --script '" + script.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The total is 1 for a script of two lines: the expect is counted and the until is not.
    EXPECT_NE(r.output.find("script: 1 passed, 0 failed"), std::string::npos) << r.output;
    EXPECT_GT(load(picture).colours, 20);

    std::ofstream(script) << "expect scene Nowhere\n";
    EXPECT_EQ(shoot("", "--at 0 --script '" + script.string() + "'").exitCode, 1)
        << "a failed expect fails the run";
    EXPECT_TRUE(fs::exists(picture));
}

} // namespace

namespace {

// Forces four channels whatever the file holds, so two pictures of equal dimensions give vectors
// of equal length. An unreadable file gives an empty vector.
std::vector<unsigned char> pixels(const fs::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!data)
        return {};
    std::vector<unsigned char> out(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return out;
}

TEST_F(ScreenshotRunTest, AFrameAfterALostContextMatchesOneWithoutTheLoss) {
    // The level scenario as it is, and the same lines without the loss.
    fs::path lossy = fs::path(ZEDFALL_SOURCE_DIR) / "tests/e2e/frontend/context_loss.zs";
    std::ifstream in(lossy);
    std::string kept, line;
    while (std::getline(in, line))
        if (line != "context-loss")
            kept += line + "\n";
    fs::path plain = dir.path() / "plain.zs";
    std::ofstream(plain) << kept;
    // Stops the test if the scenario could not be read, as kept would then be empty and the
    // comparison would not cover the level.
    ASSERT_NE(kept.find("press UIManager.Skip"), std::string::npos);

    auto shot = [&](const fs::path& script, const fs::path& file) {
        // Both runs start without saved data, so nothing the first leaves behind can change the
        // second's picture.
        fs::remove_all(dir.path() / "data");
        return run("", "--screenshot '" + file.string() + "' --at 3.5 --log info --script '" +
                           script.string() + "' --data-dir '" + (dir.path() / "data").string() +
                           "'");
    };
    fs::path before = dir.path() / "plain.png", after = dir.path() / "lost.png";
    ProgramRun plainRun = shot(plain, before);
    ASSERT_EQ(plainRun.exitCode, 0) << plainRun.output;
    ProgramRun lossRun = shot(lossy, after);
    ASSERT_EQ(lossRun.exitCode, 0) << lossRun.output;
    // Without this, a run that ignored the loss would match the plain picture and pass.
    EXPECT_NE(lossRun.output.find("Renderer rebuilt after a lost graphics context"),
              std::string::npos)
        << lossRun.output;

    std::vector<unsigned char> a = pixels(before), b = pixels(after);
    ASSERT_FALSE(a.empty());
    // The loop below indexes b by the length of a.
    ASSERT_EQ(a.size(), b.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differing += a[i] != b[i];
    // Identical in nearly every run; on a heavily loaded machine the software renderer has been
    // seen to differ in a few hundred channels of one frame, rebuild or not. A resource that did
    // not come back (a mesh, a texture, the glyphs) changes far more than this.
    const size_t allowed = a.size() / 2000;
    // A 1280 by 720 picture has 3,686,400 channels, so up to 1,843 may differ.
    EXPECT_LE(differing, allowed) << "channels that differ after the rebuild";
    EXPECT_GT(load(after).colours, 20) << "the level is drawn, not a blank frame";
}

} // namespace

namespace {

/// The picture the menu shares is the front end's drawing of the screen: a small one in a run
/// without a window, the frame itself in a run with one.
TEST_F(ScreenshotRunTest, TheSharedPictureIsTheFrontEndsDrawingInEveryRunMode) {
    fs::path script = dir.path() / "share.zs";
    std::ofstream(script) << "until scene MainMenu within 15\n"
                             "press MainMenuHandler.ShareButtonClick\n"
                             "mark\n"
                             "press GeneralSharing.OnShareTextWithImage\n"
                             "frames 2\n"
                             "expect log \"File exist : True\"\n";
    struct Case {
        const char* mode;
        int width, height;
    };
    // The mode is a label that picks the branch below; "--screenshot-run" itself is never passed
    // to the program.
    for (const Case& c : {Case{"--headless", 320, 180}, Case{"--screenshot-run", 1280, 720}}) {
        SCOPED_TRACE(c.mode);
        fs::path data = dir.path() / "data";
        // Keeps the first mode's MyImage.png from being taken for the second's.
        fs::remove_all(data);
        const std::string common =
            "--log info --script '" + script.string() + "' --data-dir '" + data.string() + "'";
        // The conversion to std::string makes == compare the text and not two pointers.
        ProgramRun r = std::string(c.mode) == "--headless"
                           ? run("", "--headless " + common)
                           : run("", "--screenshot '" + picture.string() + "' --at 12 " + common);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        Picture p = load(data / "MyImage.png");
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_GT(p.colours, 20) << "the menu is drawn";
        // The bound is low because the small picture has 57,600 pixels, a sixteenth of the full
        // frame.
        EXPECT_GT(p.brightText, 20) << "with its text";
    }
}

} // namespace
