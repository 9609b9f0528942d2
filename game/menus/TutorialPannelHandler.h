/*
 * Holds the tutorial's page index and the arrow and close operations that change it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The tutorial: pages that the arrows step through, wrapping after the last.
class TutorialPannelHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "TutorialPannelHandler";
    static void reflect(engine::TypeBuilder<TutorialPannelHandler>& t);

    // A zero-based index, so the arrows expect five children, 0 to 4, under TutorialScreens.
    static constexpr int kLastPage = 4;
    static constexpr float kCloseSeconds = 0.35f;

    engine::Ref<engine::GameObject> TutorialPannel;
    engine::Ref<engine::GameObject> TutorialScreens;
    // Must match the active page, since stepping hides the page at this index.
    int TutorialCheck = 0;

    void TutorialScreenRightBtnClick();
    void TutorialScreenLeftBtnClick();
    void TutorialCloseBtnClick();

private:
    engine::GameObject& page(int index) const;
    void stepForward();
};
