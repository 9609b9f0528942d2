#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <optional>

/// The two buttons of the time-out offer: watch a rewarded video, or decline and fail. When no
/// video can be shown the watch button says so and is greyed, rather than doing nothing; after a
/// press that found none it offers itself again a little later, once a network may have loaded one.
class WatchVideoHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "WatchVideoHandler";
    static void reflect(engine::TypeBuilder<WatchVideoHandler>& t);

    static constexpr float kCollapseStep = 0.25f;
    /// Real seconds after a press that found no video before the button may be pressed again.
    static constexpr double kRetrySeconds = 1.5;
    static constexpr const char* kWatchCaption = "WATCH VIDEO";
    static constexpr const char* kNoVideoCaption = "No video right now";

    engine::Ref<engine::GameObject> WatchVideoBtn;
    engine::Ref<engine::GameObject> NoThanksBtn;
    engine::Ref<engine::GameObject> WatchVideoPannel;
    /// The offer's frame.
    engine::Ref<engine::GameObject> Pannel;
    /// The watch button's caption.
    engine::Ref<engine::Text> WatchVideoCaption;

    void OnEnable() override;
    void Update() override;

    void WatchVideo();
    void NoThanksBtnClicked();

private:
    void offerVideo(bool available);

    std::optional<double> retryAt_; // real time the greyed button is offered again
};
