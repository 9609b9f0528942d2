#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

#include <functional>

/// The count-up form of a result panel: the stats frame pops up, the score and then the cash
/// count up one unit per step, the buttons fill in, and a held touch skips the counting. It
/// counts to the numbers its two labels hold when it starts; it awards and saves nothing.
class CountUpPanel : public engine::Component {
public:
    static constexpr const char* kTypeName = "CountUpPanel";
    static void reflect(engine::TypeBuilder<CountUpPanel>& t);

    static constexpr float kFramePop = 0.25f;
    static constexpr float kRowDelay = 0.3f;
    static constexpr float kRowPop = 0.3f;
    static constexpr float kCountStep = 0.05f;
    static constexpr float kMainMenuFill = 0.2f;
    static constexpr float kRestartFill = 0.25f;
    static constexpr float kResetSeconds = 0.001f;

    engine::Ref<engine::GameObject> MainMenuBtn;
    engine::Ref<engine::GameObject> RestartBtn;
    engine::Ref<engine::GameObject> StatsPannel;
    engine::Ref<engine::GameObject> Score;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::GameObject> Cash;
    engine::Ref<engine::Text> CashText;

    // The count-up's own state.
    int tempScore = 0;
    int tempCash = 0;
    /// The score count-up has started and a touch may skip it.
    bool isTouchActivate = false;
    /// The cash count-up has started, or a touch has skipped the score.
    bool isSecondTouchActive = false;
    int TempVal = 0;

    void StartScoreAppearance();
    void ResetPositions();
    void Update() override;

protected:
    /// The first log line of StartScoreAppearance.
    virtual const char* entryLogLine() const = 0;
    /// The button fills after the cash: main menu, restart and whatever the panel adds.
    virtual void AppearBtns();
    /// Fills a button's image to 1, then runs `then`.
    static void fill(const engine::Ref<engine::GameObject>& button, float seconds,
                     std::function<void()> then = {});

private:
    engine::Routine AppearScore();
    void AppearCash();
    /// One unit per step up to `count`, shown in `label`, then `then`.
    void countUp(engine::Text& label, int count, std::function<void()> then);
};
