#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Game code's door to the running engine's persistent store.
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Why what is written now is not saved, in a few words; empty while saving works.
    static std::string SaveProblem();
    /// Tries again to save what could not be saved; true when everything is saved.
    static bool RetrySaving();
};

} // namespace engine
