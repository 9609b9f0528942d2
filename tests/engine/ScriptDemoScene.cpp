/*
 * Builds the two demo scenes and implements the counter component that their buttons, text field
 * and scripts drive. The registry keeps the two builder functions by name and a scene load runs
 * one of them on the world. Buttons reach the counter through operation names, so a builder
 * depends on the names that reflect publishes. Once a scene runs, Start overlays stored
 * preferences on the values the builder assigned, and Update tallies input frame by frame.
 */
#include "ScriptDemoScene.h"

#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace script_demo {

// These strings are the names that scripts and addListener use, so renaming one breaks them even
// though the C++ still compiles.
void DemoCounter::reflect(TypeBuilder<DemoCounter>& t) {
    t.extends<Component>()
        .field("value", &DemoCounter::value)
        .field("ratio", &DemoCounter::ratio)
        .field("label", &DemoCounter::label)
        .field("flags", &DemoCounter::flags)
        .field("stats", &DemoCounter::stats)
        .field("shared", &DemoCounter::shared)
        .field("panel", &DemoCounter::panel)
        .field("bar", &DemoCounter::bar)
        .field("addFive", &DemoCounter::addFive)
        .field("caption", &DemoCounter::caption)
        .field("nameField", &DemoCounter::nameField)
        .field("partner", &DemoCounter::partner)
        .field("keyDowns", &DemoCounter::keyDowns)
        .field("keyUps", &DemoCounter::keyUps)
        .field("fireFrames", &DemoCounter::fireFrames)
        .field("typedName", &DemoCounter::typedName)
        .op("Increment", &DemoCounter::Increment)
        .op("Add", &DemoCounter::Add)
        .op("Rename", &DemoCounter::Rename)
        .op("Scale", &DemoCounter::Scale)
        .op("Toggle", &DemoCounter::Toggle)
        .op("Announce", &DemoCounter::Announce)
        .op("GoSecond", &DemoCounter::GoSecond)
        .op("NameChanged", &DemoCounter::NameChanged)
        .op("Countdown", &DemoCounter::Countdown)
        .op("Freeze", &DemoCounter::Freeze)
        .op("Quit", &DemoCounter::Quit);
}

// Leaves one trace in the log and one in the journal. A fresh main counter logs "counter Counter
// at 0" and journals demo announce "idle", with the quotes around the label.
void DemoCounter::Announce() {
    Log::info("counter ", name(), " at ", value);
    Journal::add("demo announce " + Journal::quote(label));
}

void DemoCounter::Freeze() {
    Time::setTimeScale(0);
    AudioListener::setPause(true);
}

void DemoCounter::Quit() {
    Application::Quit();
}

Routine DemoCounter::Countdown() {
    co_await WaitForSeconds{1};
    Log::info("countdown done");
}

// The current member is the fallback, so a counter built with 100 keeps 100 when nothing is
// stored. A stored StartValue of 41 replaces the value of each counter that starts, not just the
// main one.
void DemoCounter::Start() {
    value = PlayerPrefs::GetInt("StartValue", value);
    label = PlayerPrefs::GetString("StartLabel", label);
}

// The key tallies count edges, one per press or release, while fireFrames grows on each frame the
// button is held: half a second at 60 frames per second adds 30.
void DemoCounter::Update() {
    if (Input::GetKeyDown("space"))
        ++keyDowns;
    if (Input::GetKeyUp("space"))
        ++keyUps;
    if (Input::GetButton("Fire"))
        ++fireFrames;
}

namespace {

// The offset runs from the middle of the parent, so {-300, 0} on a 1280 by 720 canvas lands at
// (340, 360).
GameObject& uiElement(World& w, GameObject& parent, const char* name, Vec2 offset, Vec2 size) {
    GameObject& o = w.create(name, &parent);
    o.AddComponent<RectTransform>()->place(offset, size);
    return o;
}

Button& button(World& w, GameObject& canvas, const char* name, Vec2 offset) {
    GameObject& o = uiElement(w, canvas, name, offset, {200, 100});
    o.AddComponent<Image>();
    return *o.AddComponent<Button>();
}

DemoCounter& counter(World& w, const char* name, int value) {
    auto* c = w.create(name).AddComponent<DemoCounter>();
    c->value = value;
    return *c;
}

void buildStart(World& w) {
    // Creation order matters: scripts address these counters as DemoCounter[0], [1] and [2] in
    // this order.
    DemoCounter& main = counter(w, "Counter", 0);
    DemoCounter& second = counter(w, "Second Counter", 100);
    DemoCounter& keeper = counter(w, "Keeper", 7);
    w.DontDestroyOnLoad(keeper.gameObject());
    main.partner = &second;
    main.panel = &w.create("Panel");

    GameObject& canvas = w.create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    button(w, canvas, "Increment Button", {-300, 0}).addListener(main, "Increment");
    Button& addFive = button(w, canvas, "Add 5", {0, 0});
    addFive.addListener(main, "Add", 5.0);
    main.addFive = &addFive.gameObject();
    button(w, canvas, "Add 10", {300, 0}).addListener(main, "Add", 10.0);
    GameObject& hidden = button(w, canvas, "Hidden Button", {0, 200}).gameObject();
    hidden.GetComponent<Button>()->addListener(main, "Announce");
    // Zero scale makes the button invisible while it stays active and wired, which gives a press
    // on Announce a button it must refuse.
    hidden.transform().setLocalScale(Vec3::zero());

    GameObject& caption = uiElement(w, canvas, "Caption", {0, -250}, {600, 60});
    main.caption = caption.AddComponent<Text>();
    main.caption->text = "Ready";
    GameObject& bar = uiElement(w, canvas, "Bar", {0, 300}, {600, 20});
    bar.AddComponent<Image>()->fillAmount = 0.25f;
    main.bar = &bar;

    GameObject& fieldObject = uiElement(w, canvas, "Name Field", {0, -150}, {400, 60});
    fieldObject.AddComponent<Image>();
    InputField& field = *fieldObject.AddComponent<InputField>();
    // Typing "héllo!" therefore ends as "héllo".
    field.characterLimit = 5;
    field.textComponent =
        uiElement(w, fieldObject, "Field Text", {}, {400, 60}).AddComponent<Text>();
    field.placeholder =
        uiElement(w, fieldObject, "Placeholder", {}, {400, 60}).AddComponent<Text>();
    field.addValueChangedListener(main, "NameChanged");
    main.nameField = &field;
}

void buildSecond(World& w) {
    w.create("Second Marker").AddComponent<Text>()->text = "second";
}

} // namespace

void registerScenes(SceneRegistry& registry) {
    registry.add("DemoStart", buildStart);
    registry.add("DemoSecond", buildSecond);
}

} // namespace script_demo
