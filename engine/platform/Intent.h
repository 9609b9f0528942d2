#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A message to another Android activity: an action, a MIME type and named extras, optionally
/// wrapped in the system chooser.
struct Intent {
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";
    static constexpr const char* EXTRA_STREAM = "android.intent.extra.STREAM";

    std::string action;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras; // in the order put
    std::optional<std::string> chooserTitle;

    /// Sets an extra; putting a key again replaces its value in place.
    Intent& putExtra(const std::string& key, const std::string& value);
    const std::string* extra(const std::string& key) const;
    /// The same intent offered through the system chooser under a title.
    static Intent createChooser(Intent target, std::string title);
    /// The journal's form: intent ACTION TYPE key="value" ... [chooser="TITLE"]
    std::string journalText() const;
};

/// A file URI for a local path, made absolute, every byte outside the unreserved characters and
/// `/` percent-encoded: `file:///data/My%20Image.png`.
std::string fileUri(const std::string& path);

} // namespace engine
