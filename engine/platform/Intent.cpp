/*
 * Fills an intent's extras, looks them up by linear search, and writes the intent as one journal
 * line. Extras stay in a vector so that the line lists them in the order put.
 */
#include "engine/platform/Intent.h"

#include "engine/log/Journal.h"

#include <algorithm>

namespace engine {

Intent& Intent::putExtra(const std::string& key, const std::string& value) {
    auto it =
        std::find_if(extras.begin(), extras.end(), [&](const auto& e) { return e.first == key; });
    if (it != extras.end())
        it->second = value;
    else
        extras.emplace_back(key, value);
    return *this;
}

// Returns null for an absent key; the pointer reaches into extras, so adding another extra may
// invalidate it.
const std::string* Intent::extra(const std::string& key) const {
    for (const auto& [k, v] : extras)
        if (k == key)
            return &v;
    return nullptr;
}

// Works on its own copy of the target, so the caller's intent gets no title.
Intent Intent::createChooser(Intent target, std::string title) {
    target.chooserTitle = std::move(title);
    return target;
}

std::string Intent::journalText() const {
    std::string text = "intent " + action + " " + type;
    for (const auto& [key, value] : extras)
        text += " " + key + "=" + Journal::quote(value);
    if (chooserTitle)
        text += " chooser=" + Journal::quote(*chooserTitle);
    return text;
}

std::string fileUri(const std::string& path) {
    return "file://" + path;
}

} // namespace engine
