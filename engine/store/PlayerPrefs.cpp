/*
 * Forwards each call to the current store, looked up anew each time, so no state is kept here.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/store/Store.h"

namespace engine {

namespace {
Store& store() {
    return currentStore();
}
} // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return store().getString(key, fallback);
}
int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    // A key last set as a string gives the fallback, as the store matches the kind too.
    return store().getInt(key, fallback);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // A failed write is not reported here; `SaveProblem` tells of it.
    store().setString(key, value);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    store().setInt(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return store().hasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    store().deleteKey(key);
}
std::string PlayerPrefs::SaveProblem() {
    return store().writeProblem();
}
bool PlayerPrefs::RetrySaving() {
    return store().retryWrites();
}

} // namespace engine
