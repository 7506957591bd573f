/*
 * Loads the shipped window layouts one after another through the window manager, opens and closes
 * each, and fails on a logged warning or error. Data tables and preferences are set up first, with
 * the preferences in a temporary folder, and are torn down after the engine and the singletons are
 * gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "support/TempDir.h"

namespace game {
namespace {

// Every shipped window layout: it loads, carries its window class, and has every child its
// code looks up (a missing one logs an error), and it opens and closes cleanly.
TEST(WindowContent, EveryWindowLayoutLoadsWithEveryChildItsCodeFinds) {
    tf::test::TempDir dir;
    tf::Prefs().Open(dir.Path());
    RefDataMgr::ClearAll();
    RefDataMgr::Instance().LoadAllNow();
    {
        // The inner scope ends the engine before the tables and preferences are cleared, while the
        // singletons are reset with the engine still alive.
        tf::Engine engine;
        LanguageMgr::Instance().Init();
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(tf::Resources::Root() / "ui")) {
            const std::string file = entry.path().stem().string();
            // rfind from position 0 is a prefix test, and substr(4) drops that prefix:
            // Win_SettingWindow.json gives SettingWindow.
            if (entry.path().extension() == ".json" && file.rfind("Win_", 0) == 0) {
                names.push_back(file.substr(4));
            }
        }
        // Without this floor, an empty folder would let the loop pass with nothing checked.
        ASSERT_GE(names.size(), 9u);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            // Started before GetWindow, so lines logged while the window is built count too, and
            // anew for each name.
            tf::LogCapture log;
            BaseWindow* window = WindowMgr::Instance().GetWindow(name);
            ASSERT_NE(window, nullptr);
            WindowMgr::Instance().OpenWindow(name);
            for (int i = 0; i < 20; ++i) {
                engine.Step(1.0 / 30.0);
            }
            WindowMgr::Instance().CloseWindow(name);
            for (int i = 0; i < 20; ++i) {
                engine.Step(1.0 / 30.0);
            }
            EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 0);
            EXPECT_EQ(log.CountAt(tf::LogLevel::Warning), 0);
            for (const tf::LogLine& line : log.Lines()) {
                if (line.level != tf::LogLevel::Info) {
                    ADD_FAILURE() << line.text;
                }
            }
        }
        // These sit in a subfolder that directory_iterator does not enter, so they are checked by
        // name.
        for (const char* piece : {"UIRoot", "WindowMask", "WindowClose"}) {
            EXPECT_NE(tf::PrefabLibrary::Instance().Load(std::string("ui/Prefab/") + piece),
                      nullptr)
                << piece;
        }
        ResetAllSingletons();
    }
    RefDataMgr::ClearAll();
    tf::Prefs().Close();
}

}  // namespace
}  // namespace game
