// Feeds arbitrary text to the design-table parser and the row classes, and to the other text
// readers of stored data (dates, money). Nothing may crash, hang or read out of bounds; bad
// input only logs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/DateTime.h"
#include "game/core/Util.h"
#include "game/data/D2TableMgr.h"
#include "game/data/RefFloor.h"
#include "game/data/RefFloorBuild.h"
#include "game/data/RefLanguage.h"
#include "game/data/RefUpgrade.h"

namespace {

template <class T>
void BuildRows(const game::ParsedTable& parsed) {
    typename T::Map map;
    game::D2TableMgr::LoadByTable<T>(map, parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        tf::SetLogConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the header line, so header problems are reached too.
    const int fieldLine = size > 0 ? 1 + data[0] % 3 : 2;
    const game::ParsedTable parsed =
        game::D2TableMgr::LoadTableByText("fuzz", text, fieldLine, fieldLine + 1);
    BuildRows<game::RefFloor>(parsed);
    BuildRows<game::RefFloorBuild>(parsed);
    BuildRows<game::RefLanguage>(parsed);
    BuildRows<game::RefUpgrade>(parsed);

    const std::string_view head = text.substr(0, 64);
    (void)game::DateTime::Parse(head);
    double value = 0.0;
    (void)game::Util::TryDoubleParse(head, value);
    (void)game::RefBase::GetList<int>(head, ';');
    (void)game::RefLanguage::FormatArgs(head, {});
    return 0;
}
