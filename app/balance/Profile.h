#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::balance {

/// A kind of person playing: how fast they react to a zombie coming into view, how far their
/// aim wanders, how fast their thumb can turn the view, and how they move in a fight.
struct Profile {
    std::string name;
    double reaction = 0;        // seconds from a zombie coming into view to turning on it
    float aimError = 0;         // degrees: the typical distance of the aim from where it is meant
    float turnRate = 0;         // degrees a second, the fastest turn
    bool keepsDistance = false; // backs away from zombies within striking reach
    bool picksUpAmmo = false;   // walks over to ammunition it sees

    /// Every profile, the weakest first.
    static const std::vector<Profile>& all();
    /// The profile of that name, or null.
    static const Profile* find(std::string_view name);
};

} // namespace app::balance
