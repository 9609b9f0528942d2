#pragma once

class WeaponBehavior;

namespace app::autopilot {

class Hands;

/// A player's trigger finger: fires while the sights are on a zombie within the weapon's reach
/// (one press a shot for semi-automatic weapons) and reloads an empty magazine, or a low one
/// when nothing is in sight.
class Trigger {
public:
    explicit Trigger(Hands& hands) : hands_(hands) {}

    /// How far this weapon's shots still land on a zombie's body, mostly.
    static float fireRange(const WeaponBehavior* weapon);

    void shoot(const WeaponBehavior* weapon, bool onTarget, float distance);
    void reload(const WeaponBehavior* weapon, bool inSight);

private:
    Hands& hands_;
    bool pulse_ = false; // semi-automatic weapons fire on each press
};

} // namespace app::autopilot
