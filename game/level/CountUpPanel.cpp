/*
 * Plays the results as a chain: the frame pops in, the score row appears and counts up, the cash
 * row follows, then two buttons fill in turn, each step starting the next from its completion
 * callback. StartScoreAppearance takes the target numbers from the labels, which countUp then
 * overwrites, using TempVal as the running number for both rows. A held pointer lets Update cut a
 * count short by writing its target and starting the next step itself.
 */
#include "game/level/CountUpPanel.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/support/Required.h"

#include <string>

void CountUpPanel::reflect(engine::TypeBuilder<CountUpPanel>& t) {
    t.extends<engine::Component>()
        .field("MainMenuBtn", &CountUpPanel::MainMenuBtn)
        .field("RestartBtn", &CountUpPanel::RestartBtn)
        .field("StatsPannel", &CountUpPanel::StatsPannel)
        .field("Score", &CountUpPanel::Score)
        .field("ScoreText", &CountUpPanel::ScoreText)
        .field("Cash", &CountUpPanel::Cash)
        .field("CashText", &CountUpPanel::CashText)
        .field("tempScore", &CountUpPanel::tempScore)
        .field("tempCash", &CountUpPanel::tempCash)
        .field("isTouchActivate", &CountUpPanel::isTouchActivate)
        .field("isSecondTouchActive", &CountUpPanel::isSecondTouchActive)
        .field("TempVal", &CountUpPanel::TempVal)
        .op("StartScoreAppearance", &CountUpPanel::StartScoreAppearance)
        .op("ResetPositions", &CountUpPanel::ResetPositions);
}

void CountUpPanel::StartScoreAppearance() {
    engine::Log::info(entryLogLine());
    engine::Tweens::scale(*StatsPannel, 1, kFramePop).setEase(engine::Ease::OutBounce);
    // AppearScore waits kRowDelay before it does anything, so the counts parsed below are in place
    // by the time countUp needs them.
    StartCoroutine(AppearScore());
    // A label that is not a whole number stops here; the count-up above runs with the old counts.
    tempScore = engine::parseInt(ScoreText->text);
    tempCash = engine::parseInt(CashText->text);
    engine::Log::info("Temp Coins are ", tempScore);
    engine::Log::info("Temp Cash are ", tempCash);
}

engine::Routine CountUpPanel::AppearScore() {
    co_await engine::WaitForSeconds{kRowDelay};
    Score->SetActive(true);
    engine::Ref<CountUpPanel> self(this);
    engine::Tweens::scale(*Score, 1, kRowPop).setEase(engine::Ease::InOutBounce).onComplete([self] {
        self->ScoreText->gameObject().SetActive(true);
        // Set only once the row has popped in, so a pointer held before that skips nothing.
        self->isTouchActivate = true;
        self->countUp(*self->ScoreText, self->tempScore, [self] { self->AppearCash(); });
    });
}

void CountUpPanel::AppearCash() {
    Cash->SetActive(true);
    engine::Ref<CountUpPanel> self(this);
    engine::Tweens::scale(*Cash, 1, kRowPop).setEase(engine::Ease::InOutBounce).onComplete([self] {
        self->CashText->gameObject().SetActive(true);
        self->isSecondTouchActive = true;
        self->countUp(*self->CashText, self->tempCash, [self] { self->AppearBtns(); });
    });
}

// Uses a looping scale tween as a clock: each loop lasts kCountStep and raises the shown number by
// one, so a longer count takes longer to play.
void CountUpPanel::countUp(engine::Text& label, int count, std::function<void()> then) {
    engine::Ref<CountUpPanel> self(this);
    // The callbacks run after this call has returned, so they hold a Ref of their own rather than
    // the reference parameter.
    engine::Ref<engine::Text> shown(label);
    // A count of 0 still takes one step; a negative count never ends.
    engine::Tweens::scale(label.gameObject(), 1, kCountStep)
        .setLoops(count < 0 ? -1 : count)
        .onStepComplete([self, shown, count] {
            // A count of 3 shows 1, 2 and 3; for a count of 0 the single step leaves TempVal alone
            // and shows 0.
            if (count != 0)
                ++self->TempVal;
            shown->text = std::to_string(self->TempVal);
        })
        .onComplete([self, then = std::move(then)] {
            engine::Log::info("Times Loop Begun....... ", self->TempVal);
            // Cleared before `then` leads on to the next row, whose count would otherwise carry on
            // from this one's total.
            self->TempVal = 0;
            then();
            engine::Log::info("Score Appear");
        });
}

void CountUpPanel::AppearBtns() {
    // The restart button starts to fill only when the main menu button is full, and its own call
    // passes no continuation.
    fill(MainMenuBtn, kMainMenuFill,
         [self = engine::Ref<CountUpPanel>(this)] { fill(self->RestartBtn, kRestartFill); });
}

void CountUpPanel::fill(const engine::Ref<engine::GameObject>& button, float seconds,
                        std::function<void()> then) {
    auto tween = engine::Tweens::fillAmount(required<engine::Image>(*button), 1, seconds);
    // Calling an empty std::function throws, so a callback is attached only when one was given.
    if (then)
        tween.onComplete(std::move(then));
}

void CountUpPanel::Update() {
    if (!engine::currentInput().pointerHeld())
        return;
    if (isTouchActivate && !isSecondTouchActive) {
        isTouchActivate = false;
        isSecondTouchActive = true;
        engine::Tweens::kill(ScoreText->gameObject());
        ScoreText->text = std::to_string(tempScore);
        AppearCash();
        engine::Log::info("Touch 1");
    }
    if (!isTouchActivate && isSecondTouchActive) {
        isSecondTouchActive = true;
        engine::Tweens::kill(CashText->gameObject());
        CashText->text = std::to_string(tempCash);
        isTouchActivate = false;
        AppearBtns();
        engine::Log::info("Touch 2");
    }
}

void CountUpPanel::ResetPositions() {
    // These are the five objects that the sequence scales up to 1; they shrink back to 0 together.
    for (engine::GameObject* target :
         {&*Score, &*Cash, &ScoreText->gameObject(), &CashText->gameObject(), &*StatsPannel})
        engine::Tweens::scale(*target, 0, kResetSeconds);
    isTouchActivate = false;
    isSecondTouchActive = false;
    // The next StartScoreAppearance reads both counts from the labels again.
    tempScore = 0;
    tempCash = 0;
}
