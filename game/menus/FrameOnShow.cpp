/*
 * Tweens the first child's scale to 1 on each enable, on the real or the game clock as realTime
 * chooses.
 */
#include "game/menus/FrameOnShow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void FrameOnShow::OnEnable() {
    // GetChild(0) needs a child to exist.
    if (transform().childCount() == 0)
        return;
    engine::Tweens::scale(transform().GetChild(0), 1, kSeconds)
        .setEase(engine::Ease::OutBack)
        .setClock(realTime ? engine::TweenClock::Real : engine::TweenClock::Game);
}
