#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

/// A plain weapon carousel that goes straight on to the level selection.
class WeaponSelection : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponSelection";
    static void reflect(engine::TypeBuilder<WeaponSelection>& t);

    std::vector<engine::Ref<engine::GameObject>> weaponsList;
    int index = 0;

    void Start() override;
    void ToggleLeft();
    void ToggleRight();
    void Confirm();

private:
    void show(int next);
};
