#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Collider;

/// The trigger overlaps of the last physics step, so that each overlap is reported once when
/// it begins and once when it ends.
class TriggerContacts {
public:
    struct Contact {
        Collider* a;
        Collider* b;
        Ref<Collider> refA;
        Ref<Collider> refB;
        bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Contact& o) const { return a == o.a && b == o.b; }
    };

    /// Records an overlap seen during this step (either order).
    void seen(Collider& x, Collider& y);
    /// Closes the step: the overlaps that began and those that ended since the previous one.
    void finishStep(std::vector<Contact>& began, std::vector<Contact>& ended);
    /// Drops every overlap involving `c` and returns them.
    std::vector<Contact> removeAll(const Collider& c);

private:
    std::vector<Contact> current_;
    std::vector<Contact> next_;
};

} // namespace engine
