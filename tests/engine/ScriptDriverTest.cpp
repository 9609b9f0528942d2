/*
 * Runs short scripts through the driver against the demo scene and checks the result counts, the
 * printed lines and the state left in the engine. The driver steps the test engine on a virtual
 * clock, loads the scene through its startup callback and writes to a string stream that the tests
 * read back. Conditions that hold count as passed and lines that fail count as failed, while other
 * commands that succeed are not counted. A test may call run more than once: the world carries
 * over, but the counts start again.
 */
#include "engine/script/ScriptDriver.h"

#include "ScriptDemoScene.h"
#include "engine/application/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptError.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using script_demo::DemoCounter;

namespace {

class ScriptDriverTest : public testing_support::EngineTest {
protected:
    // The startup callback is stored here, not run: the scene loads when a script first advances
    // time. That is why most scripts open with "frames 1", and why a test that needs the world
    // from C++ must run a script first.
    ScriptDriverTest() : output_(out_), driver_(stepper(), 60, output_) {
        script_demo::registerScenes(engine().scenes().registry);
        driver_.setStartup([this] { engine().scenes().loadNow("DemoStart"); });
    }

    ScriptResult run(std::string_view script) { return driver_.run(script); }
    // The flush has to come first so that the stream holds everything the driver has written.
    std::string output() {
        output_.flush();
        return out_.str();
    }
    std::vector<std::string> outputLines() {
        std::vector<std::string> lines;
        std::istringstream in(output());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Looks a counter up by object name, independent of the order that script indexes rely on. It
    // returns a reference, so a missing counter throws and ends the test instead of yielding null.
    DemoCounter& counter(std::string_view name) {
        for (DemoCounter* c : world().FindObjectsOfType<DemoCounter>())
            if (c->name() == name)
                return *c;
        throw std::runtime_error("no counter " + std::string(name));
    }
    // The passed count is checked as well as the failures, so a script that stops early cannot
    // look like a success.
    void expectClean(const ScriptResult& result, int passed) {
        EXPECT_EQ(result.failed, 0) << output();
        EXPECT_EQ(result.passed, passed) << output();
        EXPECT_EQ(result.exitCode(), 0);
    }

    // Declaration order matters: output_ is built on out_ and driver_ on output_, and members are
    // constructed in this order and destroyed in reverse.
    std::ostringstream out_;
    ScriptOutput output_;
    ScriptDriver driver_;
};

// Reads every kind of field back after changing it. The value goes 0 + 1 + 3 = 4 and then 14 after
// the Add 10 button; the ratio takes 100 from the second counter and is scaled by 0.25 to 25. The
// 17 passes are the 17 expect lines.
TEST_F(ScriptDriverTest, PressCallSetAndExpectWorkOnLiveComponents) {
    ScriptResult result = run(R"(
frames 1
press DemoCounter.Increment
call DemoCounter.Add 3
expect DemoCounter.value == 4
press DemoCounter.Add 10
expect DemoCounter.value == 14
set DemoCounter.label "new \"name\""
expect DemoCounter.label == "new \"name\""
call DemoCounter.Rename hello
expect DemoCounter.label == hello
set DemoCounter.ratio DemoCounter[1].value
expect DemoCounter.ratio == 100
call DemoCounter.Scale 0.25
expect DemoCounter.ratio == 25
expect DemoCounter.ratio > 24.9
expect DemoCounter.ratio <= 25
set DemoCounter.flags[1] false
call DemoCounter.Toggle true
expect DemoCounter.flags[0] == true
expect DemoCounter.flags[1] == false
expect DemoCounter[1].value == 100
expect DemoCounter[1].name == "Second Counter"
expect DemoCounter[2].name == Keeper
expect count DemoCounter == 3
expect count DemoCounter >= 2
expect count Nobody == 0
expect DemoCounter.value == DemoCounter.value
)");
    expectClean(result, 17);
    // The same state is read directly in C++, so an error shared by the script's set and expect
    // would still show.
    DemoCounter& c = counter("Counter");
    EXPECT_EQ(c.value, 14);
    EXPECT_EQ(c.label, "hello");
    EXPECT_FLOAT_EQ(c.ratio, 25);
    EXPECT_TRUE(c.flags[0]);
    EXPECT_FALSE(c.flags[1]);
    // The summary must be the very last text, which is why the tail from the last "script:" is
    // compared whole.
    EXPECT_EQ(output().substr(output().rfind("script:")), "script: 17 passed, 0 failed\n");
}

TEST_F(ScriptDriverTest, FailuresAreCountedPrintedAndMakeExitStatusOne) {
    ScriptResult result = run(R"(frames 1
expect DemoCounter.value == 5
press DemoCounter.Announce
call DemoCounter.Nope
call DemoCounter.Add
call DemoCounter.Increment 2
set DemoCounter.value "abc"
set DemoCounter.value 1.5
set DemoCounter.nothing 1
set DemoCounter.panel.enabled false
set DemoCounter.flags[7] true
expect DemoCounter[5].value == 0
aim-nearest-enemy
wait x
expect Nobody.value == 1
expect not Nobody.value == 1
expect DemoCounter.stats == 1
expect DemoCounter.value < true
expect DemoCounter.value == 0
)");
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(result.failed, 17);
    EXPECT_EQ(result.exitCode(), 1);
    std::vector<std::string> lines = outputLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "script: 1 passed, 17 failed");
    // Lines that cannot be read are reported before the run starts.
    EXPECT_EQ(lines[0],
              "[t=0.000 FAIL] line 13: aim-nearest-enemy (unknown command 'aim-nearest-enemy')");
    // Just the start of this line is pinned; the wording of the reason is left open.
    EXPECT_EQ(lines[1].rfind("[t=0.000 FAIL] line 14: wait x (", 0), 0u) << lines[1];
    const std::vector<std::string> expected = {
        "[t=0.017 FAIL] line 2: expect DemoCounter.value == 5 (DemoCounter.value is 0)",
        "[t=0.017 FAIL] line 3: press DemoCounter.Announce (no visible, interactable button is "
        "wired to DemoCounter.Announce)",
        "[t=0.017 FAIL] line 4: call DemoCounter.Nope (DemoCounter has no operation Nope)",
        "[t=0.017 FAIL] line 5: call DemoCounter.Add (DemoCounter.Add takes a whole number)",
        "[t=0.017 FAIL] line 6: call DemoCounter.Increment 2 (DemoCounter.Increment takes no "
        "argument)",
        "[t=0.017 FAIL] line 7: set DemoCounter.value \"abc\" (DemoCounter.value takes a number, "
        "not \"abc\")",
        "[t=0.017 FAIL] line 8: set DemoCounter.value 1.5 (DemoCounter.value takes a whole "
        "number, not 1.5)",
        "[t=0.017 FAIL] line 9: set DemoCounter.nothing 1 (DemoCounter has no field nothing (at "
        "DemoCounter))",
        "[t=0.017 FAIL] line 10: set DemoCounter.panel.enabled false (DemoCounter.panel is a "
        "GameObject, which has no enabled; use active)",
        "[t=0.017 FAIL] line 11: set DemoCounter.flags[7] true (DemoCounter.flags has 2 "
        "elements, so no [7])",
        "[t=0.017 FAIL] line 12: expect DemoCounter[5].value == 0 (there are 3 live DemoCounter, "
        "so no DemoCounter[5])",
        "[t=0.017 FAIL] line 15: expect Nobody.value == 1 (no live Nobody (active and enabled))",
        "[t=0.017 FAIL] line 16: expect not Nobody.value == 1 (no live Nobody (active and "
        "enabled))",
        "[t=0.017 FAIL] line 17: expect DemoCounter.stats == 1 (DemoCounter.stats is a record; "
        "name one of its fields)",
        "[t=0.017 FAIL] line 18: expect DemoCounter.value < true (0 and true cannot be put in "
        "order)",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(counter("Counter").value, 0) << "a failed set leaves the field as it was";
}

// Countdown starts after one frame and logs at about 1.017 s. The second until already holds, so
// it takes no time and the clock stays below 1.1. The last one uses up its 0.5 s and fails, which
// leaves the clock between 1.5 and 1.6. The five passes are the time checks; an until that
// succeeds adds none.
TEST_F(ScriptDriverTest, UntilAdvancesUntilItHoldsAndFailsAfterItsTime) {
    ScriptResult result = run(R"(frames 1
call DemoCounter.Countdown
until log "countdown done" within 2
expect time >= 1
expect time < 1.1
until DemoCounter.value == 0
expect time < 1.1
until DemoCounter.value == 1 within 0.5
expect time >= 1.5
expect time < 1.6
)");
    EXPECT_EQ(result.passed, 5);
    EXPECT_EQ(result.failed, 1);
    EXPECT_NE(output().find("FAIL] line 8: until DemoCounter.value == 1 within 0.5 (not within "
                            "0.5 s: DemoCounter.value is 0)"),
              std::string::npos)
        << output();
    EXPECT_NE(output().find("info] countdown done"), std::string::npos);
}

// One second at 60 frames per second is 60 frames, three more make 63, and "wait 0" adds none. The
// second driver shares the engine but runs at 30, so half a second is 15 frames and the total is
// 78. Its script time counts from its own start, which is why it reads 0.5.
TEST_F(ScriptDriverTest, TimeAdvancesInWholeFramesOfTheVirtualClock) {
    expectClean(run("wait 1\nexpect time == 1\nframes 3\nwait 0"), 1);
    EXPECT_EQ(engine().time().frameCount, 63u);
    ScriptDriver slow(stepper(), 30, output_);
    expectClean(slow.run("wait 0.5\nexpect time == 0.5"), 1);
    EXPECT_EQ(engine().time().frameCount, 78u);
}

// The mark hides what was written before it, so text that was found above it satisfies nolog and
// nojournal below it. The two renames give the later journal entries different labels, "first" and
// then "second", which lets journal-order be checked in both directions. The only failure is the
// last line.
TEST_F(ScriptDriverTest, LogAndJournalConditionsLookSinceTheMark) {
    ScriptResult result = run(R"(frames 1
call DemoCounter.Announce
expect log "counter Counter at 0"
expect journal "demo announce \"idle\""
mark
expect nolog "counter Counter"
expect nojournal "demo announce"
call DemoCounter.Rename first
call DemoCounter.Announce
call DemoCounter.Rename second
call DemoCounter.Announce
expect journal-order "\"first\"" "\"second\""
expect not journal-order "\"second\"" "\"first\""
expect nolog "never written"
expect log "never written"
)");
    EXPECT_EQ(result.passed, 7);
    EXPECT_EQ(result.failed, 1);
    std::vector<std::string> lines = outputLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[t=0.017 info] counter Counter at 0"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[t=0.017 journal] demo announce \"idle\""),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[t=0.017 FAIL] line 15: expect log \"never written\" (no log line since "
                        "the mark contains \"never written\")"),
              lines.end());
}

// Preferences are written while the scene is still unloaded, so DemoCounter::Start finds them when
// the first frame brings it up. An absent preference satisfies != instead of failing the line.
TEST_F(ScriptDriverTest, PrefsWrittenBeforeTheFirstFrameReachTheStartUpScene) {
    ScriptResult result = run(R"(pref StartValue int:41
pref StartLabel "from the store"
expect pref StartValue == 41
expect pref StartValue == int:41
expect pref StartLabel == "from the store"
expect pref Missing != 1
expect scene ""
frames 1
expect scene DemoStart
expect DemoCounter.value == 41
expect DemoCounter.label == "from the store"
)");
    expectClean(result, 8);
    // The int: prefix decides the stored type, so the value can be read back as an integer.
    EXPECT_EQ(engine().store().getInt("StartValue"), 41);
}

// The key command steps a frame itself: the press is visible at once and the release one frame
// later. Holding Fire for 0.5 s gives 30 frames, and the down and up pair adds the two frames
// between them. The two frames after the release add nothing, so the total is 32.
TEST_F(ScriptDriverTest, KeysAndControlsShowTheirEdges) {
    ScriptResult result = run(R"(frames 1
key space
expect DemoCounter.keyDowns == 1
expect DemoCounter.keyUps == 0
frames 1
expect DemoCounter.keyUps == 1
hold Fire 0.5
expect DemoCounter.fireFrames == 30
down Fire
frames 2
up Fire
frames 2
expect DemoCounter.fireFrames == 32
axis "Horizontal" -0.75
)");
    expectClean(result, 5);
    EXPECT_FLOAT_EQ(engine().input().axisRaw("Horizontal"), -0.75f);
}

// The points are screen positions: (340, 360) is the Increment button and (940, 360) is Add 10, so
// the value goes 0, 1, 11. The tap at (10, 10) hits no button and must neither fail nor change
// anything.
TEST_F(ScriptDriverTest, TapClicksTheButtonUnderThePoint) {
    ScriptResult result = run(R"(frames 1
tap 340 360
expect DemoCounter.value == 1
tap 940 360
expect DemoCounter.value == 11
tap 10 10
expect DemoCounter.value == 11
)");
    expectClean(result, 3);
}

TEST_F(ScriptDriverTest, PressIsAFingerAtTheButtonsCentreThatSomethingOnTopTakes) {
    // Brings the scene up, so that there is a canvas to attach the shade to.
    expectClean(run("frames 1\n"), 0);
    // A shade over the right half of the canvas, drawn after the buttons: it takes their taps.
    GameObject& canvas = world().FindObjectOfType<Canvas>()->gameObject();
    GameObject& shade = world().create("Shade", &canvas);
    // The shade is centred 320 right of the middle, at x = 960, and is 640 wide, so it spans 640
    // to 1280. That covers Add 10 at 940 and leaves Increment at 340 free.
    shade.AddComponent<RectTransform>()->place({320, 0}, {640, 720});
    shade.AddComponent<Image>();
    ScriptResult covered = run(R"(press DemoCounter.Add 10
press DemoCounter.Increment
expect DemoCounter.value == 1
)");
    EXPECT_EQ(covered.failed, 1) << output();
    EXPECT_NE(output().find("press DemoCounter.Add 10 (the button wired to DemoCounter.Add with "
                            "10 at (940, 360) is covered by Canvas/Shade)"),
              std::string::npos)
        << output();
    // With raycasts off the shade is still drawn but lets the tap through, so the same press now
    // succeeds and 1 + 10 gives 11.
    shade.GetComponent<Image>()->raycastTarget = false;
    expectClean(run("press DemoCounter.Add 10\nexpect DemoCounter.value == 11\n"), 1);
}

// Characters are counted, not bytes: the é takes two bytes in UTF-8 but one frame and one place of
// the limit. The "!" goes past the limit of five and is dropped, yet its frame is still spent, so
// the count is 1 + 6 = 7. typedName follows because the field's listener calls NameChanged.
TEST_F(ScriptDriverTest, TypeEntersOneCharacterAFrame) {
    ScriptResult result = run(R"(frames 1
type DemoCounter.nameField "héllo!"
expect DemoCounter.nameField.text == "héllo"
expect InputField.text == "héllo"
expect DemoCounter.typedName == "héllo"
)");
    expectClean(result, 3);
    EXPECT_EQ(engine().time().frameCount, 7u) << "one frame for each of the six characters";
    InputField* field = counter("Counter").nameField.get();
    EXPECT_EQ(engine().ui().focusedField(), field);
    EXPECT_EQ(field->textComponent->text, "héllo");
    EXPECT_FALSE(field->placeholder->gameObject().activeSelf());

    // A second run continues in the same world, so the field is still there and must now refuse
    // the text.
    field->interactable = false;
    EXPECT_EQ(run("type InputField \"x\"").failed, 1);
    EXPECT_NE(output().find("(InputField is not interactable)"), std::string::npos);
}

// Follows references out of the counter to objects, UI components, another counter and shared
// data. With addFive not interactable, the press on Add 5 fails although Add 10 is still usable,
// because the wired argument has to match too. Disabling the partner takes it out of the count, 3
// down to 2, but the reference still reaches it and its value of 100.
TEST_F(ScriptDriverTest, ReferencesOfferActiveNameScaleEnabledAndUiValues) {
    ScriptResult result = run(R"(frames 1
expect DemoCounter.panel.active == true
expect DemoCounter.panel.name == "Panel"
set DemoCounter.panel.active false
expect DemoCounter.panel.active == false
expect DemoCounter.caption.text == "Ready"
set DemoCounter.caption.text "Go"
expect DemoCounter.caption.enabled == true
set DemoCounter.caption.scale 0
expect DemoCounter.caption.scale == 0
expect DemoCounter.bar.fill == 0.25
expect DemoCounter.addFive.interactable == true
set DemoCounter.addFive.interactable false
press DemoCounter.Add 5
expect DemoCounter.partner == "Second Counter"
set DemoCounter.partner.enabled false
expect count DemoCounter == 2
expect DemoCounter.partner.enabled == false
expect DemoCounter.partner.value == 100
expect DemoCounter.stats.kills == 0
set DemoCounter.shared.kills 3
expect DemoCounter.shared.kills == 3
expect DemoCounter.nameField.interactable == true
)");
    EXPECT_EQ(result.passed, 15) << output();
    EXPECT_EQ(result.failed, 1) << "nothing interactable is wired to Add 5";
    DemoCounter& c = counter("Counter");
    EXPECT_FALSE(c.panel->activeSelf());
    EXPECT_EQ(c.caption->text, "Go");
    // A single number given as the scale sets all three axes.
    EXPECT_EQ(c.caption->transform().localScale(), Vec3::zero());
    EXPECT_FALSE(c.partner->enabled());
    EXPECT_EQ(c.shared->kills, 3);
}

// A class name without an index means the first live component. In DemoStart that is the main
// counter with 0. After the load takes effect on the next frame, the two scene counters are gone
// and the kept one, with 7, takes first place.
TEST_F(ScriptDriverTest, LiveComponentsComeFromTheSceneBeforeKeptObjects) {
    ScriptResult result = run(R"(frames 1
expect DemoCounter.value == 0
call DemoCounter.GoSecond
frames 1
expect scene DemoSecond
expect count DemoCounter == 1
expect DemoCounter.value == 7
expect Text.text == "second"
)");
    expectClean(result, 5);
}

// Script time does not follow the time scale: after Freeze sets it to 0, "wait 1" still finishes
// and the clock reads about 1.017. If it followed game time, that wait could not end.
TEST_F(ScriptDriverTest, EngineStateConditions) {
    ScriptResult result = run(R"(frames 1
expect timescale 1
expect audiopause off
call DemoCounter.Freeze
wait 1
expect timescale 0
expect audiopause on
expect time > 1
focus lost
)");
    expectClean(result, 5);
    EXPECT_FALSE(engine().application().focused());
}

// The dumps share the output with ordinary lines, so lines are picked by their opening brace.
// References print as a type and an object name, while the shared record is written out with its
// fields. A dump without a class gives the scene, the time scale and a count per component class.
TEST_F(ScriptDriverTest, DumpPrintsJsonLines) {
    ScriptResult result = run("frames 1\ndump DemoCounter\ndump DemoCounter[2]\ndump");
    expectClean(result, 0);
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : outputLines())
        if (line.starts_with("{"))
            dumps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["class"], "DemoCounter");
    EXPECT_EQ(dumps[0]["object"], "Counter");
    const nlohmann::json& fields = dumps[0]["fields"];
    EXPECT_EQ(fields["value"], 0);
    EXPECT_EQ(fields["ratio"], 0.5);
    EXPECT_EQ(fields["flags"], nlohmann::json::parse("[false,true]"));
    EXPECT_EQ(fields["partner"], "DemoCounter 'Second Counter'");
    EXPECT_EQ(fields["panel"], "GameObject 'Panel'");
    EXPECT_EQ(fields["shared"]["kills"], 0);
    EXPECT_EQ(dumps[1]["object"], "Keeper");
    EXPECT_EQ(dumps[2]["scene"], "DemoStart");
    EXPECT_EQ(dumps[2]["timeScale"], 1);
    EXPECT_EQ(dumps[2]["components"]["DemoCounter"], 3);
}

// The expect after quit would fail if it ran, so zero failures proves that the script ended there.
TEST_F(ScriptDriverTest, QuitEndsTheScript) {
    expectClean(run("frames 1\nquit\nexpect DemoCounter.value == 99"), 0);
    EXPECT_TRUE(engine().application().quitRequested());
    EXPECT_NE(output().find("[t=0.017 journal] quit"), std::string::npos);
}

// Here the game quits, not the script. Conditions can still be checked afterwards, but the first
// command that needs time fails and ends the run: the last line would fail as well, yet one
// failure is counted.
TEST_F(ScriptDriverTest, TimeCannotAdvanceOnceTheGameHasQuit) {
    ScriptResult result = run(R"(frames 1
call DemoCounter.Quit
expect journal "quit"
wait 1
expect time > 5
)");
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_NE(output().find("line 4: wait 1 (the application has quit, so time cannot advance)"),
              std::string::npos)
        << output();
}

TEST_F(ScriptDriverTest, GameCommandsRunThroughTheRegistry) {
    std::vector<std::string> seen;
    // The handler gets the words after the command name, and a ScriptError thrown from it becomes
    // the failure reason of that line. Both checks throw before seen is touched, so "ad skip" and
    // the bare "ad" leave no entry.
    driver_.addCommand("ad", [&](ScriptDriver& d, std::span<const ScriptToken> args) {
        if (args.size() != 1)
            throw ScriptError("usage: ad close|skip|finish");
        if (args[0].text == "skip")
            throw ScriptError("no ad is showing");
        seen.push_back(args[0].text);
        d.advance(0.5);
    });
    // The three failures are the two refused ad lines and a name that nobody registered. A
    // successful "ad close" is not counted as a pass, but its advance moves the clock to about
    // 0.517, which the expect confirms.
    ScriptResult result = run(R"(frames 1
ad close
expect time > 0.5
ad skip
ad
aim-nearest-enemy
)");
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(result.failed, 3);
    EXPECT_EQ(seen, std::vector<std::string>{"close"});
    EXPECT_NE(output().find("line 4: ad skip (no ad is showing)"), std::string::npos);
    EXPECT_NE(output().find("line 6: aim-nearest-enemy (unknown command 'aim-nearest-enemy')"),
              std::string::npos);
}

} // namespace
