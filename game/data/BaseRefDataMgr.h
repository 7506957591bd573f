#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/core/LocalAssetMgr.h"
#include "game/core/Singleton.h"
#include "game/data/D2TableMgr.h"

namespace game {

// Loads design tables into their row classes' maps. `pendings` counts table loads started and
// not yet finished; a load routine waits frame by frame until it is back to zero.
template <class T>
class BaseRefDataMgr : public Singleton<T> {
  public:
    static inline int pendings = 0;

    // Loads table V at once (its file is "refdata/" + V::FileName()).
    template <class V>
    static void LoadNow() {
        ++pendings;
        LocalAssetMgr::Instance().Load_RefData(
            V::FileName(), [](const std::optional<std::string>& text) {
                const ParsedTable parsed = D2TableMgr::LoadTable(text, V::FileName());
                if (D2TableMgr::LoadByTable<V>(V::cacheMap, parsed)) {
                    --pendings;
                }
                // A table that others read through core hands its rows over.
                if constexpr (requires { V::Publish(); }) {
                    V::Publish();
                }
            });
    }

    // The same, announced in the log first.
    template <class V>
    static void LoadGeneric() {
        tf::Log(fmt::format("LoadTable:<{0}> start ...", V::FileName()));
        LoadNow<V>();
    }

    // A routine that loads table V and ends once no table load is pending.
    template <class V>
    static tf::Routine Co_LoadGeneric() {
        LoadNow<V>();
        while (pendings > 0) {
            co_await tf::NextFrame{};
        }
    }
};

}  // namespace game
