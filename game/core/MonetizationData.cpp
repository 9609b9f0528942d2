/*
 * Walks the field table and registers each row's member pointer under the row's name, skipping
 * rows that hold std::monostate.
 */
#include "game/core/MonetizationData.h"

#include "game/core/MonetizationDataFields.h"

void MonetizationData::reflect(engine::TypeBuilder<MonetizationData>& t) {
    for (const AdField& field : kMonetizationDataFields)
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    t.field(field.name, member);
            },
            field.member);
}
