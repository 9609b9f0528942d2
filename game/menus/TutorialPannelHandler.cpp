/*
 * Moves through the tutorial by switching child objects of TutorialScreens on and off, with
 * TutorialCheck as the index of the visible one. The right arrow uses stepForward until the last
 * page and then wraps; the left arrow handles both cases itself. Closing returns to the first page
 * and shrinks the pages' parent before the panel is switched off.
 */
#include "game/menus/TutorialPannelHandler.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

void TutorialPannelHandler::reflect(engine::TypeBuilder<TutorialPannelHandler>& t) {
    t.extends<engine::Component>()
        .field("TutorialPannel", &TutorialPannelHandler::TutorialPannel)
        .field("TutorialScreens", &TutorialPannelHandler::TutorialScreens)
        .field("TutorialCheck", &TutorialPannelHandler::TutorialCheck)
        .op("TutorialScreenRightBtnClick", &TutorialPannelHandler::TutorialScreenRightBtnClick)
        .op("TutorialScreenLeftBtnClick", &TutorialPannelHandler::TutorialScreenLeftBtnClick)
        .op("TutorialCloseBtnClick", &TutorialPannelHandler::TutorialCloseBtnClick);
}

engine::GameObject& TutorialPannelHandler::page(int index) const {
    return TutorialScreens->transform().GetChild(index);
}

// Needs TutorialCheck below kLastPage, because it opens the following page. The counter moves
// last, since both page calls use the old value.
void TutorialPannelHandler::stepForward() {
    page(TutorialCheck).SetActive(false);
    page(TutorialCheck + 1).SetActive(true);
    ++TutorialCheck;
    engine::Log::info("Tutorial check if condition", TutorialCheck);
}

void TutorialPannelHandler::TutorialScreenRightBtnClick() {
    // Pages 0 to 3 step forward and page 4 wraps, so the index goes 3, 4, 0.
    if (TutorialCheck <= kLastPage - 1) {
        stepForward();
    } else {
        engine::Log::info("ksdgfjksdfgsjkfgk");
        TutorialCheck = 0;
        page(0).SetActive(true);
        engine::Transform& screens = TutorialScreens->transform();
        screens.GetChild(screens.childCount() - 1).SetActive(false);
    }
    engine::Log::info(TutorialCheck);
}

void TutorialPannelHandler::TutorialScreenLeftBtnClick() {
    // The left arrow steps back a page, wrapping from the first page to the last: the same
    // show-and-log step as the right arrow, in the other direction.
    int previous = TutorialCheck == 0 ? kLastPage : TutorialCheck - 1;
    page(TutorialCheck).SetActive(false);
    page(previous).SetActive(true);
    TutorialCheck = previous;
    engine::Log::info("Tutorial check if condition", TutorialCheck);
    engine::Log::info(TutorialCheck);
}

void TutorialPannelHandler::TutorialCloseBtnClick() {
    TutorialCheck = 0;
    engine::Transform& screens = TutorialScreens->transform();
    // Hiding every page, whatever TutorialCheck was, leaves page 0 as the only one on.
    for (engine::GameObject* p : screens.children())
        p->SetActive(false);
    page(0).SetActive(true);
    // The callback runs when the tween ends, after this method has returned, so it holds its own
    // copy of the reference.
    engine::Ref<engine::GameObject> panel = TutorialPannel;
    engine::GameObject* frame = screens.parent();
    if (!frame) {
        engine::Log::error("TutorialPannelHandler: the tutorial pages have no frame to close");
        return;
    }
    engine::Tweens::scale(*frame, 0, kCloseSeconds)
        .setEase(engine::Ease::OutBack)
        .onComplete([panel] { panel->SetActive(false); });
}
