#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

/// Tells the player, while it is so, that progress cannot be saved and why. It sits on an
/// object that stays shown and shows or hides the note under it.
class SaveWarning : public engine::Component {
public:
    static constexpr const char* kTypeName = "SaveWarning";
    static void reflect(engine::TypeBuilder<SaveWarning>& t);

    engine::Ref<engine::GameObject> Note;
    engine::Ref<engine::Text> NoteText;

    void Update() override;

    /// What the note says for a store problem, for instance "the disk is full".
    static std::string noteFor(const std::string& problem);
};
