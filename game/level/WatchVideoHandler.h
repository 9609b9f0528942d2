#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The two buttons of the time-out offer: watch a rewarded video, or decline and fail.
class WatchVideoHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "WatchVideoHandler";
    static void reflect(engine::TypeBuilder<WatchVideoHandler>& t);

    static constexpr float kCollapseStep = 0.25f;

    engine::Ref<engine::GameObject> WatchVideoBtn;
    engine::Ref<engine::GameObject> NoThanksBtn;
    engine::Ref<engine::GameObject> WatchVideoPannel;
    /// The offer's frame.
    engine::Ref<engine::GameObject> Pannel;

    void WatchVideo();
    void NoThanksBtnClicked();
};
