/*
 * Sends _body as plain text through the current platform bridge. The intent is moved into the
 * chooser, so it has to be complete before that call.
 */
#include "game/menus/Share.h"

#include "engine/platform/PlatformBridge.h"

void Share::reflect(engine::TypeBuilder<Share>& t) {
    t.extends<engine::Component>()
        .field("_body", &Share::_body)
        .op("ShareSimpleText", &Share::ShareSimpleText);
}

void Share::ShareSimpleText() {
    engine::Intent intent;
    intent.action = engine::Intent::ACTION_SEND;
    intent.type = "text/plain";
    intent.putExtra(engine::Intent::EXTRA_TEXT, _body);
    engine::PlatformBridge::current().startActivity(
        engine::Intent::createChooser(std::move(intent), kChooserTitle));
}
