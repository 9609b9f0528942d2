/*
 * Destroys its object once bodyStayTime has passed since the last enabling; the limit is read
 * every frame, so it may be set after enabling.
 */
#include "game/unplaced/RemoveBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

void RemoveBody::reflect(engine::TypeBuilder<RemoveBody>& t) {
    t.extends<engine::Component>().field("bodyStayTime", &RemoveBody::bodyStayTime);
}

void RemoveBody::OnEnable() {
    enabledAt_ = engine::Time::time();
}

void RemoveBody::Update() {
    if (engine::Time::time() - enabledAt_ >= bodyStayTime)
        gameObject().world().Destroy(gameObject());
}
