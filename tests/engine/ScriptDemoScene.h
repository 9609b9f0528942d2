#pragma once

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

/// A tiny game for the script driver's tests: two scenes, a counter component with fields of
/// every kind and operations of every signature, and a canvas of buttons wired to it.
namespace script_demo {

struct DemoStats {
    static constexpr const char* kTypeName = "DemoStats";
    static void reflect(engine::TypeBuilder<DemoStats>& t) {
        t.field("kills", &DemoStats::kills).field("hits", &DemoStats::hits);
    }
    int kills = 0;
    std::vector<int> hits;
};

class DemoCounter : public engine::Component {
public:
    static constexpr const char* kTypeName = "DemoCounter";
    static void reflect(engine::TypeBuilder<DemoCounter>& t);

    int value = 0;
    float ratio = 0.5f;
    std::string label = "idle";
    std::vector<engine::Flag> flags{false, true};
    DemoStats stats;
    std::shared_ptr<DemoStats> shared = std::make_shared<DemoStats>();
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::GameObject> addFive;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::InputField> nameField;
    engine::Ref<DemoCounter> partner;
    int keyDowns = 0, keyUps = 0, fireFrames = 0;
    std::string typedName;

    void Increment() { ++value; }
    void Add(int amount) { value += amount; }
    void Rename(const std::string& text) { label = text; }
    void Scale(float factor) { ratio *= factor; }
    void Toggle(bool on) { flags[0] = on; }
    void Announce();
    void GoSecond() { engine::SceneManager::LoadScene("DemoSecond"); }
    void NameChanged(const std::string& text) { typedName = text; }
    /// Stops game time and pauses the sound.
    void Freeze();
    void Quit();
    /// Logs "countdown done" one second of game time after it starts.
    engine::Routine Countdown();

    void Start() override;
    void Update() override;
};

/// Registers "DemoStart" and "DemoSecond". DemoStart holds the counters "Counter" (value 0)
/// and "Second Counter" (value 100), a kept-across-loads "Keeper" counter (value 7) and a canvas:
/// "Increment Button" at (340, 360) wired to DemoCounter.Increment, "Add 5" at (640, 360) and
/// "Add 10" at (940, 360) wired to DemoCounter.Add, a zero-scale "Hidden Button" wired to
/// DemoCounter.Announce, the "Caption" text, the "Bar" image and the "Name Field" input.
void registerScenes(engine::SceneRegistry& registry);

} // namespace script_demo
