/*
 * Plays the level and prints what enemies close to the player are doing; it makes no assertions,
 * so its output is for reading. The player walks forward for three seconds, then stands while
 * enemies within 3 m are sampled with their state, animation and distance, beside the player's hit
 * points and position.
 */
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <cstdio>

using namespace engine;
class DebugScene : public testing_support::EngineTest {};
TEST_F(DebugScene, Watch) {
    scenes::registerScenes(engine().scenes().registry);
    engine().scenes().loadNow(scenes::kStartupScene);
    frames(2);
    GameManager::Instance->SelectedLevel = 1;
    engine().scenes().loadNow("PlayScene");
    frames(2);
    UIManager::Instance->Skip();
    FPSPlayer* p = world().FindObjectOfType<FPSPlayer>();
    engine().input().setButton("Forward", true);
    advance(3);
    engine().input().setButton("Forward", false);
    // That is 720 frames, with a line printed on every sixth at most, giving 120 samples.
    for (int i = 0; i < 60 * 12; ++i) {
        frames(1);
        if (i % 6 != 0)
            continue;
        // Looked up again for each sample, so no pointer is kept from one to the next.
        auto zs = world().FindObjectsOfType<EnemyScript>();
        for (auto* z : zs) {
            float d = distance(z->transform().position(), p->transform().position());
            if (d < 3)
                std::printf("t=%.2f %s st=%d d=%.2f anim=%s t=%.2f hp=%.0f p=(%.2f %.2f)\n",
                            Time::time(), z->gameObject().name.c_str(), (int)z->currentState, d,
                            z->anim->currentState().c_str(), z->anim->stateTime(), p->hitPoints,
                            p->transform().position().x, p->transform().position().z);
        }
    }
}
