/*
 * Delivers touches to UI handlers and lays out the canvases. ProcessPointers feeds each touch into
 * a per-finger state through Press, Move and Release, which find the graphic under the finger with
 * TopmostAt and search upwards from it for a handler. UpdateLayout fits each active canvas to the
 * screen, then sizes content bottom up and places it top down. The member vectors are working
 * buffers that later calls overwrite.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace tf {
namespace {

// The first system constructed takes this slot and a later one does not replace it. Once the
// holder is destroyed it stays null until another system is constructed.
UiSystem* g_current = nullptr;

// Searches from the object up through its parents, so the nearest active handler wins. A null
// start finds nothing, and owner is left untouched on failure, so callers set it to null first.
template <class Handler>
Handler* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    for (GameObject* o = from; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) {
                continue;
            }
            if (auto* h = dynamic_cast<Handler*>(c.get())) {
                if (owner != nullptr) {
                    *owner = o;
                }
                return h;
            }
        }
    }
    return nullptr;
}

// Graphics of one canvas in drawing order, not descending into nested canvases.
void CollectGraphics(GameObject& node, std::vector<Graphic*>& out, bool root) {
    if (!node.activeInHierarchy()) {
        return;
    }
    // The starting node carries the canvas being collected, so only the nodes below it are tested.
    if (!root && FindOfKind<Canvas>(node, ComponentKind::Canvas) != nullptr) {
        return;
    }
    // A node goes in before its children, which puts the children in front. A disabled graphic is
    // left out, but its children are still visited.
    if (auto* g = FindGraphic(node); g != nullptr && g->enabled()) {
        out.push_back(g);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        CollectGraphics(*node.GetChild(i), out, false);
    }
}

// Children are fitted before their parent, so a fitter that measures its content sees sizes
// already settled in this pass.
void FitPass(GameObject& node) {
    for (int i = 0; i < node.childCount(); ++i) {
        GameObject* c = node.GetChild(i);
        if (c->activeSelf()) {
            FitPass(*c);
        }
    }
    if (auto* f = FindOfKind<ContentSizeFitter>(node, ComponentKind::ContentSizeFitter);
        f != nullptr && f->enabled()) {
        f->Fit();
    }
}

// Top down, with the parent's rectangle (null: work it out) handed to each child: a group
// arranges only its children, so a node's rectangle is settled once its parent's pass is done.
void ArrangePass(GameObject& node, const Rect* parentRect) {
    Rect own;
    // Stays null on a node without a RectTransform; its children then work out their parent
    // rectangle themselves.
    const Rect* ownRect = nullptr;
    if (auto* rt = FindOfKind<RectTransform>(node, ComponentKind::RectTransform)) {
        if (parentRect != nullptr) {
            rt->ApplyIn(*parentRect);
            own = rt->RectIn(*parentRect);
        } else {
            rt->Apply();
            own = rt->rect();
        }
        ownRect = &own;
    }
    // Runs between applying this node's rectangle and visiting the children, so that the children
    // are applied with what the group has just set on them.
    if (auto* g = FindOfKind<LayoutGroup>(node, ComponentKind::LayoutGroup);
        g != nullptr && g->enabled()) {
        g->Arrange();
    }
    for (int i = 0; i < node.childCount(); ++i) {
        GameObject* c = node.GetChild(i);
        if (c->activeSelf()) {
            ArrangePass(*c, ownRect);
        }
    }
}

}  // namespace

UiSystem::UiSystem() {
    if (g_current == nullptr) {
        g_current = this;
    }
}

UiSystem::~UiSystem() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

UiSystem* UiSystem::Current() {
    return g_current;
}

void UiSystem::CollectCanvases() {
    canvases_.clear();
    for (Canvas* c : Canvas::Active()) {
        if (c->renderMode == CanvasRenderMode::ScreenSpace) {
            canvases_.push_back(c);
        }
    }
    // By sorting order, equal orders as they were created. An insertion sort: stable without
    // the temporary buffer std::stable_sort allocates on every call (ray casts run each frame).
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        std::size_t j = i;
        // The strict comparison keeps equal orders in place: 2, 0, 2 becomes 0, 2, 2 with the
        // first 2 still ahead of the other.
        for (; j > 0 && canvases_[j - 1]->sortingOrder > c->sortingOrder; --j) {
            canvases_[j] = canvases_[j - 1];
        }
        canvases_[j] = c;
    }
}

// The reference is to a shared buffer that Raycast and UpdateLayout refill, so copy it if it must
// outlive such a call.
const std::vector<Canvas*>& UiSystem::CanvasesInOrder() {
    CollectCanvases();
    return canvases_;
}

void UiSystem::Raycast(glm::vec2 screenPoint, std::vector<Graphic*>& hits) {
    hits.clear();
    CollectCanvases();
    // Canvases and their graphics are both gathered back to front, so walking both in reverse puts
    // the frontmost hit first.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        graphics_.clear();
        CollectGraphics((*it)->gameObject(), graphics_, true);
        for (auto g = graphics_.rbegin(); g != graphics_.rend(); ++g) {
            Graphic* graphic = *g;
            if (graphic->raycastTarget && CanvasGroup::AllowsRaycast(graphic->gameObject()) &&
                graphic->HitTest(screenPoint)) {
                hits.push_back(graphic);
            }
        }
    }
}

GameObject* UiSystem::TopmostAt(glm::vec2 screenPoint) {
    Raycast(screenPoint, hits_);
    return hits_.empty() ? nullptr : &hits_.front()->gameObject();
}

bool UiSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId < 0 || pointerId >= static_cast<int>(pointers_.size())) {
        return false;
    }
    // The mouse position stands in unless a current touch has this finger id.
    glm::vec2 position = Input::mousePosition();
    for (int i = 0; i < Input::touchCount(); ++i) {
        if (Input::GetTouch(i).fingerId == pointerId) {
            position = Input::GetTouch(i).position;
        }
    }
    return TopmostAt(position) != nullptr;
}

void UiSystem::Press(PointerState& p, glm::vec2 position) {
    p.active = true;
    p.data = PointerEventData{};
    p.data.position = position;
    p.data.pressPosition = position;
    GameObject* hit = TopmostAt(position);
    GameObject* pressOwner = nullptr;
    // An object that handles only clicks still counts as pressed, through the fallback search
    // below. The owner is stored before OnPointerDown so that the handler can read it.
    if (auto* h = FindHandler<IPointerDownHandler>(hit, &pressOwner)) {
        p.data.pointerPress = pressOwner;
        h->OnPointerDown(p.data);
    } else {
        FindHandler<IPointerClickHandler>(hit, &pressOwner);
        p.data.pointerPress = pressOwner;
    }
    p.press = p.data.pointerPress;
    p.data.eligibleForClick = p.data.pointerPress != nullptr;
    GameObject* dragOwner = nullptr;
    // Searched separately from the press: a button inside a scrolling list gives the button as
    // press and the list as drag, and Move later decides between them.
    FindHandler<IDragHandler>(hit, &dragOwner);
    p.drag = dragOwner;
}

void UiSystem::Move(PointerState& p, glm::vec2 position, glm::vec2 delta) {
    p.data.position = position;
    p.data.delta = delta;
    GameObject* dragObject = p.drag.get();
    if (dragObject == nullptr) {
        return;
    }
    // Looked up again on each move, because the handler may have been disabled since the press.
    auto* handler = FindHandler<IDragHandler>(dragObject);
    if (handler == nullptr) {
        return;
    }
    // Distance counts from the press point, not from the last move: with a threshold of 10, an
    // offset of (6, 8) starts the drag. Once started, it goes on even if the finger returns.
    if (!p.data.dragging && glm::length(position - p.data.pressPosition) >= dragThreshold) {
        p.data.dragging = true;
        p.data.pointerDrag = dragObject;
        handler->OnBeginDrag(p.data);
        // A drag that scrolls a list is not a tap on the item under the finger.
        if (GameObject* press = p.press.get(); press != nullptr && press != dragObject) {
            if (auto* up = FindHandler<IPointerUpHandler>(press)) {
                up->OnPointerUp(p.data);
            }
            p.press.reset();
            p.data.pointerPress = nullptr;
            p.data.eligibleForClick = false;
        }
    }
    // The move that starts a drag also falls through to here, so OnBeginDrag is followed at once
    // by the first OnDrag.
    if (p.data.dragging) {
        handler->OnDrag(p.data);
    }
}

void UiSystem::Release(PointerState& p, glm::vec2 position) {
    p.data.position = position;
    GameObject* press = p.press.get();
    if (press != nullptr) {
        if (auto* up = FindHandler<IPointerUpHandler>(press)) {
            up->OnPointerUp(p.data);
        }
        GameObject* clickOwner = nullptr;
        // Click owners are compared rather than graphics, so the finger may slide from a button's
        // label to its background and still click. The null test on click matters because two
        // missing owners would also compare equal.
        FindHandler<IPointerClickHandler>(TopmostAt(position), &clickOwner);
        GameObject* pressClickOwner = nullptr;
        auto* click = FindHandler<IPointerClickHandler>(press, &pressClickOwner);
        if (p.data.eligibleForClick && click != nullptr && clickOwner == pressClickOwner) {
            click->OnPointerClick(p.data);
        }
    }
    if (p.data.dragging) {
        if (GameObject* d = p.drag.get()) {
            if (auto* h = FindHandler<IDragHandler>(d)) {
                h->OnEndDrag(p.data);
            }
        }
    }
    // Clears active too, so further moves of this finger are ignored until a new touch begins.
    p = PointerState{};
}

void UiSystem::ProcessPointers() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        // The finger id is the index into pointers_, which has ten slots; touches with ids outside
        // 0 to 9 are dropped.
        if (t.fingerId < 0 || t.fingerId >= static_cast<int>(pointers_.size())) {
            continue;
        }
        PointerState& p = pointers_[static_cast<std::size_t>(t.fingerId)];
        p.data.pointerId = t.fingerId;
        switch (t.phase) {
            case TouchPhase::Began:
                Press(p, t.position);
                break;
            case TouchPhase::Moved:
                if (p.active) {
                    Move(p, t.position, t.deltaPosition);
                }
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p.active) {
                    // Movement reported together with the end is delivered first, so the drag
                    // reaches its final position, or even starts, before Release closes it.
                    if (t.deltaPosition != glm::vec2(0.0f)) {
                        Move(p, t.position, t.deltaPosition);
                    }
                    Release(p, t.position);
                }
                break;
        }
    }
}

void UiSystem::UpdateLayout() {
    // Copy: a layout step never enables canvases, but keep the walk safe if one does.
    canvases_.assign(Canvas::Active().begin(), Canvas::Active().end());
    const glm::vec2 screen = Input::screenSize();
    for (Canvas* c : canvases_) {
        c->FitScreen(screen);
        // Fitting comes before arranging so that groups and anchors work with this frame's content
        // sizes.
        FitPass(c->gameObject());
        ArrangePass(c->gameObject(), nullptr);
    }
}

}  // namespace tf
