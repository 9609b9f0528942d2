/*
 * Drives components through their lifecycle in a test world and checks which hooks they hear and
 * in what order. Recorder appends each hook it receives to one shared trace, prefixed with its
 * tag, while Faulty fails inside Update in three different ways. The tests build objects, move
 * time on with frames() or advance(), then compare the trace or the answers of world queries. The
 * trace is shared by all recorders, so SetUp empties it before each test and the focus test
 * empties it again before each step.
 */
#include "engine/application/Application.h"
#include "engine/core/Prefab.h"
#include "engine/log/Log.h"
#include "support/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Kept outside the components so that entries outlive the objects that wrote them: the destroy
// test reads "doomed:OnDestroy" after the component is gone.
std::vector<std::string> trace;

class Recorder : public Component {
public:
    static constexpr const char* kTypeName = "Recorder";
    static void reflect(TypeBuilder<Recorder>& t) {
        // The string "Bump" is the name that Invoke, InvokeRepeating, CancelInvoke and SendMessage
        // look up below, so it has to match those calls.
        t.extends<Component>().field("value", &Recorder::value).op("Bump", &Recorder::Bump);
    }
    int value = 0;
    // Read at the moment a hook runs. A hook that runs before the tag is assigned leaves an entry
    // with nothing in front of the colon.
    std::string tag;
    void Bump() { ++value; }
    void Awake() override { trace.push_back(tag + ":Awake"); }
    void OnEnable() override { trace.push_back(tag + ":OnEnable"); }
    void Start() override { trace.push_back(tag + ":Start"); }
    void FixedUpdate() override { trace.push_back(tag + ":FixedUpdate"); }
    void Update() override { trace.push_back(tag + ":Update"); }
    void LateUpdate() override { trace.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { trace.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { trace.push_back(tag + ":OnDestroy"); }
    void OnApplicationFocus(bool focus) override {
        trace.push_back(tag + (focus ? ":focus" : ":nofocus"));
    }
    void OnApplicationPause(bool paused) override {
        trace.push_back(tag + (paused ? ":pause" : ":unpause"));
    }
};

class Faulty : public Component {
public:
    static constexpr const char* kTypeName = "Faulty";
    static void reflect(TypeBuilder<Faulty>&) {}
    Ref<GameObject> target;
    std::vector<int> list;
    int updates = 0;
    void Update() override {
        // Counted before anything throws, so the number shows how many frames reached Update even
        // though the call fails. The first three calls give 1, 2 and 0 modulo 3, so three frames
        // go through the index, the parse and the reference case in that order.
        ++updates;
        switch (updates % 3) {
        case 0:
            target->name = "x"; // never assigned
            break;
        case 1:
            // The list is empty, so index 4 is out of range.
            at(list, 4);
            break;
        default:
            parseInt("twelve");
        }
    }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override { trace.clear(); }
    Recorder& make(const std::string& tag, GameObject* parent = nullptr) {
        // The tag is assigned only after AddComponent returns. A test that needs "a:Awake" rather
        // than ":Awake" must hold Awake back, with a BuildScope or by creating the object under an
        // inactive parent.
        auto* r = world().create(tag, parent).AddComponent<Recorder>();
        r->tag = tag;
        return *r;
    }
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    {
        World::BuildScope scope(world());
        make("a");
    }
    frames(2);
    std::vector<std::string> expected{"a:Awake",  "a:OnEnable",   "a:Start",  "a:FixedUpdate",
                                      "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"};
    // The second frame may hold a fixed step; compare without them.
    std::erase_if(trace, [](const std::string& s) { return s == "a:FixedUpdate"; });
    // With fixed steps gone from both lists, what remains is Awake, OnEnable and Start once each,
    // followed by two rounds of Update and LateUpdate.
    std::erase(expected, "a:FixedUpdate");
    EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeAndStopOnDeactivation) {
    GameObject& parent = world().create("parent");
    parent.SetActive(false);
    Recorder& child = make("child", &parent);
    EXPECT_TRUE(trace.empty());
    // The child was never switched off itself; its parent's state alone makes it inactive in the
    // hierarchy.
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    parent.SetActive(true);
    // The whole trace is compared, so this also shows that Start has not run: it waits for a
    // frame, and none has passed.
    EXPECT_EQ(trace, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(trace.back(), "child:OnDisable");
    EXPECT_EQ(world().Find("child"), nullptr) << "finding sees active objects only";
}

TEST_F(LifecycleTest, FindsByTypeFollowEveryChangeOfTheWorld) {
    GameObject& parent = world().create("parent");
    Recorder& a = make("a", &parent);
    Recorder& b = make("b");
    // Queries the world afresh on each call. Results are compared element by element, so order
    // counts: the expected lists keep a before b before c even after b has been disabled and
    // enabled again.
    auto found = [&] { return world().FindObjectsOfType<Recorder>(); };
    using Found = std::vector<Recorder*>;
    EXPECT_EQ(found(), (Found{&a, &b}));
    EXPECT_EQ(world().FindObjectOfType<Recorder>(), &a);
    Recorder* c = nullptr;
    struct Step {
        const char* change;
        std::function<void()> make;
        // A function rather than a ready list, because c is still null when the table is built and
        // gets its value only when the first step runs.
        std::function<Found()> expected;
    };
    // The steps build on one another and must stay in this order. Destroying hides an object or
    // component from finds as soon as it is queued: b and c drop out before any frame has run, and
    // the frame that completes the destroys changes nothing more.
    const Step steps[] = {
        {"a component added", [&] { c = &make("c"); },
         [&] {
             return Found{&a, &b, c};
         }},
        {"a component disabled", [&] { b.setEnabled(false); },
         [&] {
             return Found{&a, c};
         }},
        {"it enabled again", [&] { b.setEnabled(true); },
         [&] {
             return Found{&a, &b, c};
         }},
        {"a parent deactivated", [&] { parent.SetActive(false); },
         [&] {
             // Only a hangs under the parent, so it alone disappears, although neither a nor its
             // own object was touched.
             return Found{&b, c};
         }},
        {"moved out from under it", [&] { a.transform().SetParent(nullptr); },
         [&] {
             return Found{&a, &b, c};
         }},
        {"moved back under it", [&] { a.transform().SetParent(&parent); },
         [&] {
             return Found{&b, c};
         }},
        {"an object queued for destroying", [&] { world().Destroy(b.gameObject()); },
         [&] { return Found{c}; }},
        {"a component queued for destroying", [&] { world().Destroy(*c); }, [] { return Found{}; }},
        {"the frame's destroys done", [&] { frames(1); }, [] { return Found{}; }},
        {"the parent active again", [&] { parent.SetActive(true); }, [&] { return Found{&a}; }},
    };
    for (const Step& step : steps) {
        step.make();
        EXPECT_EQ(found(), step.expected()) << "after " << step.change;
    }
    EXPECT_EQ(world().FindObjectOfType<Faulty>(), nullptr) << "a type nothing has";
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndClearsReferences) {
    Recorder& r = make("doomed");
    Ref<Recorder> ref(r);
    Ref<GameObject> objectRef(r.gameObject());
    frames(1);
    world().Destroy(r.gameObject());
    EXPECT_TRUE(ref) << "still there until the frame ends";
    // Destroy only queued the object; this frame's end carries it out. From here on r names a
    // destroyed component, so the test goes through ref instead.
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_THROW(ref->Bump(), MissingReferenceError);
    EXPECT_EQ(trace.back(), "doomed:OnDestroy");
}

TEST_F(LifecycleTest, GuardedErrorsAreLoggedAndTheFrameGoesOn) {
    LogCapture log;
    auto* faulty = world().create("broken").AddComponent<Faulty>();
    Recorder& healthy = make("healthy");
    frames(3);
    EXPECT_EQ(faulty->updates, 3);
    // The log text says MissingReferenceException, while the C++ type caught in the destroy test
    // is MissingReferenceError; a search for one will not find the other.
    EXPECT_TRUE(log.contains(LogLevel::Error, "MissingReferenceException"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "IndexOutOfRangeException"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "FormatException"));
    EXPECT_TRUE(log.contains("Faulty.Update on 'broken'"));
    // One Update per frame in all three frames: an exception in one component does not keep the
    // others from running.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), healthy.tag + ":Update"), 3);
}

TEST_F(LifecycleTest, InstantiateBuildsACopyAtAPlace) {
    Prefab crate{"crate", [](GameObject& root) {
                     root.tag = "Usable";
                     auto* r = root.AddComponent<Recorder>();
                     // The builder runs for each Instantiate, and Awake comes after it, which is
                     // why both copies record "crate:Awake" with the tag in place.
                     r->tag = "crate";
                     root.world().create("lid", &root);
                 }};
    GameObject& a = Instantiate(world(), crate, {1, 2, 3}, Quat::identity());
    GameObject& b = Instantiate(world(), crate, {4, 0, 0}, Quat::euler(0, 90, 0));
    EXPECT_EQ(a.name, "crate(Clone)");
    EXPECT_EQ(b.transform().position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(b.transform().childCount(), 1);
    // The lid gets no tag, so two crates give two hits, not four.
    EXPECT_EQ(world().FindGameObjectsWithTag("Usable").size(), 2u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "crate:Awake"), 2);
}

TEST_F(LifecycleTest, TheGameHasTheFocusWhenItsWindowHasItNoAdCoversItAndItIsOnScreen) {
    struct Step {
        char what; // w: window focus, c: ad cover, b: the background
        // For w, true gives the game something it needs; for c and b, true takes the focus away.
        bool on;
        std::vector<const char*> heard; // what the components hear, in order
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool focusedAfter;
    };
    // Components hear about the focus only when the combined state changes. In the third case the
    // window goes (nofocus), then the ad opens and the window returns unheard, and only closing
    // the ad brings focus. Pause follows the background alone, and comes after the focus change
    // when both happen.
    for (const Case& c : {
             Case{"an ad opens and closes",
                  {{'c', true, {"nofocus"}}, {'c', false, {"focus"}}},
                  true},
             Case{"the window goes while an ad shows, then the ad closes",
                  {{'c', true, {"nofocus"}}, {'w', false, {}}, {'c', false, {}}},
                  false},
             Case{"an ad closes after the window came back",
                  {{'w', false, {"nofocus"}},
                   {'c', true, {}},
                   {'w', true, {}},
                   {'c', false, {"focus"}}},
                  true},
             Case{"the app goes to the background and comes back",
                  {{'b', true, {"nofocus", "pause"}},
                   {'b', true, {}},
                   {'b', false, {"focus", "unpause"}}},
                  true},
             Case{"the window's focus comes back while the app is in the background",
                  {{'b', true, {"nofocus", "pause"}},
                   {'w', true, {}},
                   {'b', false, {"focus", "unpause"}}},
                  true},
             Case{"the app returns to a window without the focus",
                  {{'w', false, {"nofocus"}}, {'b', true, {"pause"}}, {'b', false, {"unpause"}}},
                  false},
         }) {
        SCOPED_TRACE(c.name);
        // Some cases end without the focus, so each starts on a restarted engine and fetches its
        // ApplicationState after that.
        restart();
        make("r");
        frames(1);
        ApplicationState& app = engine().application();
        for (const Step& step : c.steps) {
            trace.clear();
            if (step.what == 'w')
                app.setFocus(step.on);
            else if (step.what == 'c')
                app.setCovered(step.on);
            else
                app.setBackground(step.on);
            std::vector<std::string> heard;
            for (const char* h : step.heard)
                heard.push_back(std::string("r:") + h);
            EXPECT_EQ(trace, heard);
        }
        EXPECT_EQ(app.focused(), c.focusedAfter);
    }
}

TEST_F(LifecycleTest, InvokeCallsOperationsByName) {
    Recorder& r = make("r");
    frames(1);
    r.Invoke("Bump", 0.5f);
    r.InvokeRepeating("Bump", 1.0f, 0.25f);
    advance(0.45);
    EXPECT_EQ(r.value, 0);
    advance(0.1);
    EXPECT_EQ(r.value, 1);
    // About 1.55 s have now passed since the calls were made: the repeats at 1.0, 1.25 and 1.5 are
    // done and the one at 1.75 is not. The checks keep clear of the due times so that frame
    // lengths do not decide the result.
    advance(1.0);
    EXPECT_EQ(r.value, 4) << "0.5 once, then 1.0, 1.25, 1.5";
    r.CancelInvoke("Bump");
    // Without the cancel, the repeats at 1.75, 2.0, 2.25 and 2.5 would fall in this second.
    advance(1);
    EXPECT_EQ(r.value, 4);
    // Takes effect at once; no frame runs before the check.
    r.gameObject().SendMessage("Bump");
    EXPECT_EQ(r.value, 5);
}

} // namespace
