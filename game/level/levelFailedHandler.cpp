/*
 * Registers CountUpPanel as the reflected base and overrides the entry log text.
 */
#include "game/level/levelFailedHandler.h"

void levelFailedHandler::reflect(engine::TypeBuilder<levelFailedHandler>& t) {
    t.extends<CountUpPanel>();
}

const char* levelFailedHandler::entryLogLine() const {
    return "LEVEL Failed SCRIPT ENTRY ";
}
