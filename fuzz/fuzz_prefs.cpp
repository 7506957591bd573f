// Feeds arbitrary text to the save file's reader, with the game's checks of stored texts, and
// to the readers of the JSON that save strings hold (lists and dictionaries). Nothing may
// crash, hang or read out of bounds; a bad save is only reported as damaged.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/LocalSave.h"
#include "game/core/Serialization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        tf::SetLogConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    (void)tf::PreferencesStore::IsValidText(text, &problem, &game::LocalSave::CheckSavedText);

    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        return 0;
    }
    try {
        (void)game::Serialization<int>::FromJson(doc);
    } catch (const nlohmann::json::exception&) {
    }
    try {
        (void)game::SerializationDic<std::string, std::int64_t>::FromJson(doc);
    } catch (const nlohmann::json::exception&) {
    }
    // What the store writes must read back: a valid file dumps to a valid file.
    if (tf::PreferencesStore::IsValidText(text)) {
        const std::string again = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!tf::PreferencesStore::IsValidText(again)) {
            __builtin_trap();
        }
    }
    return 0;
}
