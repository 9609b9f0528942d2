#pragma once

#include "engine/core/Component.h"

/// The level's part in the scene route until the level controller carries it: entering the
/// level marks the route as coming from a level and opens the gameplay hook, and its buttons
/// lead back to the main menu, restart or move on.
class RouteStop : public engine::Component {
public:
    static constexpr const char* kTypeName = "RouteStop";
    static void reflect(engine::TypeBuilder<RouteStop>& t);

    void Start() override;

    /// Back to the main menu with the routing flags cleared, so play leads to the weapons.
    void OnMainMenuButtonClick();
    /// Straight to the main menu, which resets the flags itself.
    void Menu();
    void OnRestartLevel();
    void OnNextLevel();
};
