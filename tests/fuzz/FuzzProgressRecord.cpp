// Any text read as a stored progress record either yields no record, an error, or a record that
// writes back to text that reads as the same record.
#include "engine/json/JsonRecord.h"
#include "game/core/GameData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameData record;
    if (!engine::fromJson(text, record).ok())
        return 0;
    const std::string written = engine::toJson(record);
    GameData again;
    if (!engine::fromJson(written, again).ok() || engine::toJson(again) != written)
        std::abort();
    return 0;
}
