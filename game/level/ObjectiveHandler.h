#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

/// The objective panel: the selected level's objective text (or the horde run's) and the OK
/// button that starts play.
/// A tap (or the primary fire input) shows the whole text and the button at once.
class ObjectiveHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "ObjectiveHandler";
    static void reflect(engine::TypeBuilder<ObjectiveHandler>& t);

    static constexpr const char* kTapButton = "Fire1";

    /// One text per level; the selected level index picks to the selected level.
    std::vector<std::string> ObjectiveDescriptions;
    /// The horde run's text: it has waves and no clock, whichever level lends it its place.
    std::string HordeDescription;
    engine::Ref<engine::Text> ObjDesText;
    engine::Ref<engine::Text> _text;
    /// Seconds per letter of a letter-by-letter form; this panel shows its text whole.
    float letterPause = 0.02f;
    engine::Ref<engine::GameObject> OkButton;

    static engine::Ref<ObjectiveHandler> Instance;

    void Awake() override;
    void Update() override;

    /// Shows the level's objective with its OK button and holds the level (time scale 0). The
    /// text is shown whole, so the message a letter-by-letter form would type is not kept.
    void WriteText(const std::string& msg);

private:
    void showObjective();
};
