// Kept though no scene places it: a dying character hands its corpse to it when the corpse carries
// one.
#pragma once

#include "engine/core/Component.h"

/// Removes a corpse `bodyStayTime` seconds after it was enabled.
class RemoveBody : public engine::Component {
public:
    static constexpr const char* kTypeName = "RemoveBody";
    static void reflect(engine::TypeBuilder<RemoveBody>& t);

    float bodyStayTime = 15;

    void OnEnable() override;
    void Update() override;

private:
    float enabledAt_ = 0;
};
