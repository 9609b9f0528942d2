#include "game/core/DoNotDestroyOnLoad_perName.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/support/PerRun.h"

#include <algorithm>

namespace {
struct KeptNames {
    std::vector<std::string> names;
};
} // namespace

std::vector<std::string>& DoNotDestroyOnLoad_perName::list() {
    return PerRun<KeptNames>::get().names;
}

void DoNotDestroyOnLoad_perName::Awake() {
    const auto& kept = list();
    if (std::find(kept.begin(), kept.end(), gameObject().name) == kept.end())
        return;
    gameObject().SetActive(false);
    gameObject().world().Destroy(gameObject());
}

// Registering only on the first frame lets two same-named objects of one scene both stay.
void DoNotDestroyOnLoad_perName::Start() {
    gameObject().world().DontDestroyOnLoad(gameObject());
    list().push_back(gameObject().name);
}
