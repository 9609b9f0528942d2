/*
 * Wires UI events to a component's operation by its reflected name, and checks that a right name
 * runs on click while a wrong one throws at wiring time.
 */
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

class Counter : public Component {
public:
    static constexpr const char* kTypeName = "Counter";
    static void reflect(TypeBuilder<Counter>& t) {
        t.extends<Component>().op("Add", &Counter::Add);
    }
    int total = 0;
    void Add(int n) { total += n; }
};

class ButtonWiringTest : public testing_support::EngineTest {
protected:
    Counter& counter = *world().create("Score").AddComponent<Counter>();
    GameObject& source = world().create("Plus Button");
};

TEST_F(ButtonWiringTest, AKnownOperationIsWiredAndCalledOnClick) {
    auto& button = *source.AddComponent<Button>();
    // The argument is given as the double 3.0 and reaches the int parameter of Add, so one click
    // takes total from 0 to 3.
    button.addListener(counter, "Add", 3.0);
    frames(1);
    button.click();
    EXPECT_EQ(counter.total, 3);
    EXPECT_TRUE(button.wiredTo("Counter.Add"));
}

TEST_F(ButtonWiringTest, AnUnknownOperationFailsAtWiringNamingTheObjectAndTheOperation) {
    auto& button = *source.AddComponent<Button>();
    auto& field = *source.AddComponent<InputField>();
    try {
        button.addListener(counter, "Ad");
        FAIL() << "a misspelt operation was wired";
    } catch (const WiringError& e) {
        // The object named is the one holding the button, not "Score", which holds the counter.
        EXPECT_NE(std::string(e.what()).find("'Plus Button'"), std::string::npos) << e.what();
        // The comma ends the name, so a message about "Counter.Add" would not match.
        EXPECT_NE(std::string(e.what()).find("Counter.Ad,"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(button.onClick.empty());
    EXPECT_THROW(field.addValueChangedListener(counter, "add"), WiringError)
        << "names match exactly";
}

} // namespace
