#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

/// The line under the ammunition that says what a pickup gave ("+30 ROUNDS"), shown for a
/// moment and then hidden.
class AmmoNotice : public engine::Component {
public:
    static constexpr const char* kTypeName = "AmmoNotice";
    static void reflect(engine::TypeBuilder<AmmoNotice>& t);

    engine::Ref<engine::Text> line;
    float shownFor = 1.6f; // seconds
    float shownAt = -1;    // game time of the last pickup; -1 before any

    /// Shows `rounds` on the level's notice, when there is one.
    static void report(int rounds);
    void show(int rounds);
    bool showing() const;

    void Start() override;
    void Update() override;
};
