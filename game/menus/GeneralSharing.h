#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

#include <string>

/// Shares a picture of the game with fixed texts, with or without the picture attached.
class GeneralSharing : public engine::Component {
public:
    static constexpr const char* kTypeName = "GeneralSharing";
    static void reflect(engine::TypeBuilder<GeneralSharing>& t);

    static constexpr const char* kFileName = "/MyImage.png";

    void OnShareSimpleText();
    void OnShareTextWithImage();

    /// Where the picture goes: under the persistent data folder.
    static std::string picturePath();

private:
    /// The screen's picture at `path`; no file left there when it cannot be made.
    void savePicture(const std::string& path);
    engine::Routine shareSequence(bool attachPicture);
};
