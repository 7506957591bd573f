/*
 * Builds windows from their layouts when first asked for, then opens, closes and ranks them by
 * name. GetWindow returns the cached window or goes through InstantiateWin, which leaves the new
 * one hidden under its layer. allList holds handles that can go empty and openList holds just
 * names, so code walking openList resolves each name through allList and tests the handle.
 * GetMaskView hands out pooled masks, and RefreshMasks decides which of those in use is visible.
 */
#include "game/ui/framework/WindowMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "game/core/LocalAssetMgr.h"
#include "game/ui/framework/UIRootTwoD.h"
#include "game/ui/framework/WindowInfo.h"

namespace game {

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
    // An entry counts only while its handle still resolves. A dead one has to be erased, because
    // emplace below does not replace the value of an existing key.
    if (auto it = allList.find(name); it != allList.end()) {
        if (BaseWindow* window = it->second.get()) {
            return window;
        }
        allList.erase(it);  // its scene went away (a test that booted twice)
    }
    BaseWindow* window = InstantiateWin(name);
    // A failed build is not cached, so the next request for the name tries again.
    if (window != nullptr) {
        allList.emplace(std::string(name), window);
    }
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(std::string_view winName) {
    const std::shared_ptr<const tf::Prefab> prefab = LocalAssetMgr::Instance().Load_UI(winName);
    if (!prefab) {
        tf::LogError(fmt::format("无法获得窗口{}资源！", winName));
        return nullptr;
    }
    tf::GameObject* go = tf::Instantiate(*prefab);
    go->SetName(fmt::format("Win_{}", winName));
    BaseWindow* window = nullptr;
    // Takes the first component on the layout's root object that derives from BaseWindow; children
    // are not searched.
    for (const auto& c : go->components()) {
        if (auto* w = dynamic_cast<BaseWindow*>(c.get())) {
            window = w;
            break;
        }
    }
    if (window == nullptr) {
        tf::LogError(fmt::format("预制上没有挂对应的脚本:{}", winName));
        go->SetActive(false);
        return nullptr;
    }
    window->SetWindowName(std::string(winName));
    // The layout may be authored inactive: the window is made ready whether it woke or not.
    window->Create();
    go->SetActive(false);
    WinSetParent(*window);
    return window;
}

void WindowMgr::WinSetParent(BaseWindow& window) {
    if (UIRootTwoD* root = UIRootTwoD::Get()) {
        root->SortWindow(window.gameObject(), window.windowInfo().windowType);
    }
}

void WindowMgr::OpenWindow(std::string_view name) {
    BaseWindow* win = GetWindow(name);
    if (win == nullptr) {
        tf::LogError(fmt::format("open window fail window is null {}", name));
        return;
    }
    // A window that is already open is left where it is: it gets no second openList entry and is
    // not raised.
    if (win->hasOpen) {
        return;
    }
    // Must run before the name joins openList, or CloseGroupWindow would find this window among
    // its own group. With A open in group 2, opening B of group 2 closes A first and then lists B.
    if (win->windowInfo().group != 0) {
        CloseGroupWindow(win->windowInfo().group);
    }
    openList.emplace_back(name);
    // The last sibling draws on top within its layer, and TopClosableWindow relies on the same
    // order.
    win->transform().SetAsLastSibling();
    win->DoOpen();
}

void WindowMgr::CloseWindow(std::string_view winName) {
    BaseWindow* win = GetWindow(winName);
    if (win == nullptr) {
        tf::LogError(fmt::format("open window fail window is null {}", winName));
        return;
    }
    if (!win->hasOpen) {
        return;
    }
    // The name leaves openList before DoClose, so code that runs during the close already gets
    // false from IsOpen.
    if (auto it = std::find(openList.begin(), openList.end(), winName); it != openList.end()) {
        openList.erase(it);
    }
    win->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Loops over a copy, because closing a window can erase its name from openList and invalidate
    // the iterators.
    const std::vector<std::string> open = openList;
    for (const std::string& name : open) {
        // Looks in allList directly, since GetWindow would build a window whose handle had gone
        // empty.
        auto it = allList.find(name);
        BaseWindow* win = it != allList.end() ? it->second.get() : nullptr;
        if (win != nullptr && win->windowInfo().group == group) {
            win->CloseWindow();
        }
    }
}

bool WindowMgr::IsOpen(std::string_view name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

BaseWindow* WindowMgr::TopClosableWindow() {
    // Drawn on top: the highest layer first, then the latest sibling within it.
    BaseWindow* best = nullptr;
    int bestLayer = -1;
    int bestIndex = -1;
    for (const std::string& name : openList) {
        auto it = allList.find(name);
        BaseWindow* win = it != allList.end() ? it->second.get() : nullptr;
        if (win == nullptr || !win->CanCloseByBack()) {
            continue;
        }
        const int layer = static_cast<int>(win->windowInfo().windowType);
        const int index = win->gameObject().GetSiblingIndex();
        // The layer decides first and the sibling index breaks ties: a Tips window (2) at index 0
        // beats a Modal one (1) at index 5. Both bests start at -1, so the first closable window
        // in layer 0 is accepted.
        if (layer > bestLayer || (layer == bestLayer && index > bestIndex)) {
            best = win;
            bestLayer = layer;
            bestIndex = index;
        }
    }
    return best;
}

tf::GameObject* WindowMgr::InstantiateUIPrefab(std::string_view name) {
    const std::shared_ptr<const tf::Prefab> prefab = LocalAssetMgr::Instance().Load_UIPrefab(name);
    return prefab ? tf::Instantiate(*prefab) : nullptr;
}

MaskItemView* WindowMgr::GetMaskView(tf::GameObject& winTR) {
    MaskItemView* free = nullptr;
    for (const auto& view : maskItemViewList) {
        // A free view whose object has gone is passed over, not reused.
        if (view->State == UIMaskState::None && view->ItemGO.get() != nullptr) {
            free = view.get();
            break;
        }
    }
    if (free == nullptr) {
        tf::GameObject* item = InstantiateUIPrefab("WindowMask");
        if (item == nullptr) {
            return nullptr;
        }
        // The list owns the views through unique_ptr, so the pointers handed out stay valid when
        // the vector grows.
        free = maskItemViewList.emplace_back(std::make_unique<MaskItemView>(item)).get();
    }
    // SetData comes first, because RefreshMasks judges masks by their state and their place in the
    // tree.
    free->SetData(winTR);
    RefreshMasks();
    return free;
}

namespace {
// Whether `a` draws after `b` in the interface: later siblings draw on top, and a child with
// everything below it draws at its parent's place.
bool DrawsAfter(const tf::GameObject& a, const tf::GameObject& b) {
    const auto depth = [](const tf::GameObject* go) {
        int d = 0;
        for (; go->parent() != nullptr; go = go->parent()) {
            ++d;
        }
        return d;
    };
    const int da = depth(&a);
    const int db = depth(&b);
    const tf::GameObject* x = &a;
    const tf::GameObject* y = &b;
    // Brings the deeper object up to the other's depth; at most one of the two loops runs. With
    // depths 4 and 2, x climbs two parents.
    for (int d = da; d > db; --d) {
        x = x->parent();
    }
    for (int d = db; d > da; --d) {
        y = y->parent();
    }
    if (x == y) {
        return da > db;  // one holds the other: the child draws after its parent
    }
    // Climbs both sides in step until they share a parent, where the order of the two branches
    // decides. For masks in different layers that means comparing the layers themselves. Objects
    // in separate trees stop at their roots, whose parents are both null.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->GetSiblingIndex() > y->GetSiblingIndex();
}
}  // namespace

void WindowMgr::RefreshMasks() {
    MaskItemView* top = nullptr;
    for (const auto& view : maskItemViewList) {
        const tf::GameObject* item = view->ItemGO.get();
        // top is set only to a view whose object resolved, so dereferencing it in the comparison
        // is valid.
        if (view->State == UIMaskState::Use && item != nullptr &&
            (top == nullptr || DrawsAfter(*item, *top->ItemGO.get()))) {
            top = view.get();
        }
    }
    // A second pass is needed because the top mask is known only after all were compared. Free
    // masks are not touched.
    for (const auto& view : maskItemViewList) {
        if (view->State == UIMaskState::Use) {
            if (tf::GameObject* item = view->ItemGO.get()) {
                item->SetActive(view.get() == top);
            }
        }
    }
}

void WindowMgr::Clear() {
    // Windows must drop their mask pointers before maskItemViewList is cleared, or they would
    // point to destroyed views.
    for (auto& [name, handle] : allList) {
        if (BaseWindow* window = handle.get()) {
            window->mask = nullptr;  // the masks go with the list
        }
    }
    allList.clear();
    openList.clear();
    maskItemViewList.clear();
}

}  // namespace game
