/*
 * Gives window tests a private assets folder in place of the shipped one. The constructor
 * redirects the resource root there and writes the shared pieces: the mask, the empty-area button
 * and the UI root with its four layers. Tests then add layouts with Window() or Write(), and the
 * destructor puts the old root back. No engine is held here; the test supplies its own.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefab/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/Singleton.h"
#include "support/TempDir.h"

namespace ui_test {

// A running engine over a temporary assets folder: tests write the window layouts they need
// (without sprites) and the window manager loads them as the game would.
class UiAssets {
  public:
    UiAssets() : shipped_(tf::Resources::Root()) {
        tf::Resources::SetRoot(dir_.Path());
        tf::PrefabLibrary::Instance().ClearCache();
        Write("ui/Prefab/WindowMask", {{"name", "WindowMask"}, {"components", {Stretch()}}});
        Write("ui/Prefab/WindowClose",
              {{"name", "WindowClose"}, {"components", {Stretch(), {{"type", "Button"}}}}});
        Write("ui/Prefab/UIRoot", {{"name", "UIRoot"},
                                   {"components", {{{"type", "Canvas"}}, {{"type", "UIRootTwoD"}}}},
                                   {"children",
                                    {Layer("NormalPanel"), Layer("ModalPanel"), Layer("TipsPanel"),
                                     Layer("SystemPanel")}}});
    }
    ~UiAssets() {
        // The root goes back first and the caches are emptied after it, so later tests load
        // shipped prefabs and sprites rather than ones cached from dir_, which is destroyed after
        // this body.
        tf::Resources::SetRoot(shipped_);
        tf::PrefabLibrary::Instance().ClearCache();
        tf::SpriteAtlasLibrary::Instance().Clear();
    }
    UiAssets(const UiAssets&) = delete;
    UiAssets& operator=(const UiAssets&) = delete;

    static nlohmann::json Stretch() {
        return {{"type", "RectTransform"},
                {"anchorMin", {0, 0}},
                {"anchorMax", {1, 1}},
                {"sizeDelta", {0, 0}}};
    }
    static nlohmann::json Layer(const char* name) {
        return {{"name", name}, {"components", {Stretch()}}};
    }

    void Write(const std::string& path, const nlohmann::json& json) {
        const std::filesystem::path file = dir_.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the caches are dropped. Clearing them lets a test rewrite a layout, as the
        // animation cases do.
        std::ofstream(file) << json.dump();
        tf::Resources::ClearCache();
        tf::PrefabLibrary::Instance().ClearCache();
    }
    // A window layout "ui/Win_<cls>" whose root carries `cls` and these settings, with the
    // children `children` below "Root".
    void Window(const std::string& cls, const nlohmann::json& info,
                const nlohmann::json& children = nlohmann::json::array()) {
        // A caller's {} arrives as null JSON, and the assignment below turns null into an object,
        // so windows without settings work too.
        nlohmann::json windowInfo = info;
        windowInfo["type"] = "WindowInfo";
        Write("ui/Win_" + cls,
              {{"name", "Win_" + cls},
               {"components", {Stretch(), windowInfo, {{"type", cls}}}},
               {"children",
                {{{"name", "Root"}, {"components", {Stretch()}}, {"children", children}}}}});
    }

  private:
    tf::test::TempDir dir_;
    std::filesystem::path shipped_;
};

}  // namespace ui_test
