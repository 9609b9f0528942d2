/*
 * Holds the fixed table of profiles and looks one up by name; both hand out the one static table,
 * so pointers from find() stay valid until the program exits.
 */
#include "app/balance/Profile.h"

#include <algorithm>

namespace app::balance {

const std::vector<Profile>& Profile::all() {
    static const std::vector<Profile> profiles{
        {"novice", 0.5, 4.0f, 200, false, false},
        {"player", 0.3, 2.5f, 300, true, true},
        {"expert", 0.2, 1.0f, 450, true, true},
    };
    return profiles;
}

// The match is exact, case included.
const Profile* Profile::find(std::string_view name) {
    const std::vector<Profile>& profiles = all();
    auto it = std::find_if(profiles.begin(), profiles.end(),
                           [&](const Profile& p) { return p.name == name; });
    return it == profiles.end() ? nullptr : &*it;
}

} // namespace app::balance
