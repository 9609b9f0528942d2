#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

/// Keeps one object per object name alive across scene loads: a later object of a name already
/// kept removes itself when it is created.
class DoNotDestroyOnLoad_perName : public engine::Component {
public:
    static constexpr const char* kTypeName = "DoNotDestroyOnLoad_perName";
    static void reflect(engine::TypeBuilder<DoNotDestroyOnLoad_perName>& t) {
        t.extends<engine::Component>();
    }

    /// The names kept so far in this run; never cleared.
    static std::vector<std::string>& list();

    void Awake() override;
    void Start() override;
};
