/*
 * Derives the price and owned displays from the lock's active state on each frame, so no purchase
 * event is needed.
 */
#include "game/menus/OwnedMark.h"

void OwnedMark::reflect(engine::TypeBuilder<OwnedMark>& t) {
    t.extends<engine::Component>()
        .field("lock", &OwnedMark::lock)
        .field("price", &OwnedMark::price)
        .field("owned", &OwnedMark::owned);
}

void OwnedMark::Update() {
    if (!lock || !price || !owned)
        return;
    bool bought = !lock->activeSelf();
    // SetActive is called only when the state differs, so a settled card is left alone.
    if (price->activeSelf() == bought)
        price->SetActive(!bought);
    if (owned->activeSelf() != bought)
        owned->SetActive(bought);
}
