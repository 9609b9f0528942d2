/*
 * Shows the rounds gained from a pickup and hides the line again after shownFor seconds.
 * Everything follows from shownAt: show stamps it, showing compares it with the game time, and
 * Start and Update set the line's visibility from that.
 */
#include "game/player/AmmoNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <string>

using engine::Time;

void AmmoNotice::reflect(engine::TypeBuilder<AmmoNotice>& t) {
    t.extends<engine::Component>()
        .field("shownFor", &AmmoNotice::shownFor)
        .field("shownAt", &AmmoNotice::shownAt);
}

void AmmoNotice::report(int rounds) {
    if (AmmoNotice* notice = engine::currentWorld().FindObjectOfType<AmmoNotice>())
        notice->show(rounds);
}

void AmmoNotice::show(int rounds) {
    // A pickup during the display restarts the full period.
    shownAt = Time::time();
    if (!line)
        return;
    line->text = "+" + std::to_string(rounds) + " ROUNDS";
    line->gameObject().SetActive(true);
}

bool AmmoNotice::showing() const {
    // Without the first test, the initial -1 would count as a pickup and show the line until game
    // time 0.6.
    return shownAt >= 0 && Time::time() - shownAt < shownFor;
}

void AmmoNotice::Start() {
    if (line)
        line->gameObject().SetActive(showing());
}

void AmmoNotice::Update() {
    if (line && line->gameObject().activeSelf() && !showing())
        line->gameObject().SetActive(false);
}
