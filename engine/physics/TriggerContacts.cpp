/*
 * Turns the overlaps reported during a step into begin and end events by comparing two lists.
 * seen() gathers pairs in next_; finishStep() diffs them against current_, the sorted pairs of the
 * step before, and then makes them the new current_. removeAll() takes a collider out of both
 * lists.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <iterator>

namespace engine {

void TriggerContacts::seen(Collider& x, Collider& y) {
    Collider* a = &x;
    Collider* b = &y;
    // Ordering by address makes (x, y) and (y, x) the same contact.
    if (b < a)
        std::swap(a, b);
    next_.push_back({a, b, Ref<Collider>(a), Ref<Collider>(b)});
}

void TriggerContacts::finishStep(std::vector<Contact>& began, std::vector<Contact>& ended) {
    // Sorting comes first: unique only drops neighbours, and set_difference needs sorted ranges.
    std::sort(next_.begin(), next_.end());
    next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
    // With current_ {P, Q} and next_ {Q, R}, R is appended to began and P to ended.
    std::set_difference(next_.begin(), next_.end(), current_.begin(), current_.end(),
                        std::back_inserter(began));
    std::set_difference(current_.begin(), current_.end(), next_.begin(), next_.end(),
                        std::back_inserter(ended));
    current_.swap(next_);
    next_.clear();
}

std::vector<TriggerContacts::Contact> TriggerContacts::removeAll(const Collider& c) {
    std::vector<Contact> removed;
    auto involves = [&](const Contact& k) { return k.a == &c || k.b == &c; };
    std::copy_if(current_.begin(), current_.end(), std::back_inserter(removed), involves);
    // erase_if keeps the order of the rest, so current_ stays sorted for the next diff.
    std::erase_if(current_, involves);
    std::erase_if(next_, involves);
    return removed;
}

} // namespace engine
