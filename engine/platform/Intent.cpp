/*
 * Keeps an intent's extras as an ordered list, writes the whole intent as one line of journal
 * text, and turns local paths into file URIs. Lookups scan the list from the front; because
 * putExtra overwrites a key it finds, a list filled only through it holds each key once.
 */
#include "engine/platform/Intent.h"

#include "engine/log/Journal.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

/// The unreserved characters of a URI and the path's separator; every other byte is escaped.
bool keptInUri(unsigned char c) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letter || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

Intent& Intent::putExtra(const std::string& key, const std::string& value) {
    auto it =
        std::find_if(extras.begin(), extras.end(), [&](const auto& e) { return e.first == key; });
    if (it != extras.end())
        it->second = value;
    else
        extras.emplace_back(key, value);
    return *this;
}

// The pointer leads into the extras vector, so putting a new key may leave it dangling; null means
// the key is absent.
const std::string* Intent::extra(const std::string& key) const {
    for (const auto& [k, v] : extras)
        if (k == key)
            return &v;
    return nullptr;
}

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
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    std::string uri = "file://";
    // When the absolute path cannot be worked out, the path is encoded as given. The unsigned type
    // keeps bytes above 127 from printing as negative, longer hex numbers.
    for (unsigned char c :
         (ec ? std::filesystem::path(path) : absolute).lexically_normal().string()) {
        if (keptInUri(c)) {
            uri += static_cast<char>(c);
        } else {
            // Holds the percent sign, two hex digits and the terminator: a space, byte 0x20,
            // becomes %20.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

} // namespace engine
