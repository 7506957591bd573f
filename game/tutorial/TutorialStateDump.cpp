// The tutorial's state-dump section: the step, the play time, the world's speed-up and every
// pointing hand on screen with the thing it points at, so a test can tell that the right hands
// show and that none covers what it points at.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StateDump.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/tutorial/TutorialHand.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game {
namespace {

constexpr std::array<const char*, 18> kStepNames = {"UnlockLumberyards",
                                                    "LookAtLumber",
                                                    "IdleUnlockLumberyardsAnimator",
                                                    "LookAtWatetWood",
                                                    "IdleLookAtwatetWood",
                                                    "ClickCollectButton",
                                                    "IdleUnlcokGantrycrane",
                                                    "UnlcokGantrycrane",
                                                    "LookAtGantrycrane",
                                                    "UnlockCar",
                                                    "LookAtWoodCar",
                                                    "LookAtCollectWooder",
                                                    "IdleLookAtWood",
                                                    "LookAtWood",
                                                    "IdleUnlcokFabricationmachine",
                                                    "UnlcokFabricationmachine",
                                                    "End",
                                                    "None"};

std::string PathOf(const tf::GameObject& go) {
    std::string path = go.name();
    for (const tf::GameObject* p = go.parent(); p != nullptr; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

std::optional<glm::vec2> Seen(const glm::vec3& world) {
    const tf::Camera* camera = tf::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return p.z > 0.0f ? std::optional(glm::vec2(p)) : std::nullopt;
}

// Screen rectangle (min x, min y, max x, max y) of an object as the player sees it.
std::optional<std::array<float, 4>> ScreenRect(const tf::GameObject& go) {
    std::array<glm::vec2, 4> corners{};
    if (const auto* rt = go.GetComponent<tf::RectTransform>()) {
        const tf::Canvas* canvas = go.GetComponentInParent<tf::Canvas>();
        if (canvas != nullptr && canvas->renderMode == tf::CanvasRenderMode::WorldSpace) {
            const tf::Rect r = rt->rect();
            const glm::vec2 local[4] = {r.min,
                                        {r.min.x, r.min.y + r.size.y},
                                        r.min + r.size,
                                        {r.min.x + r.size.x, r.min.y}};
            for (int i = 0; i < 4; ++i) {
                const auto seen = Seen(go.transform().TransformPoint({local[i], 0.0f}));
                if (!seen) {
                    return std::nullopt;
                }
                corners[i] = *seen;
            }
        } else {
            glm::vec2 c[4];
            rt->GetWorldCorners(c);
            std::copy(c, c + 4, corners.begin());
        }
    } else {
        glm::vec3 centre = go.transform().position();
        if (const auto* box = go.GetComponent<tf::Collider>()) {
            centre = go.transform().TransformPoint(box->center());
        }
        const auto seen = Seen(centre);
        if (!seen) {
            return std::nullopt;
        }
        corners.fill(*seen);
    }
    std::array<float, 4> r = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec2& c : corners) {
        r = {std::min(r[0], c.x), std::min(r[1], c.y), std::max(r[2], c.x), std::max(r[3], c.y)};
    }
    return r;
}

bool Tappable(const tf::GameObject& go) {
    return go.activeInHierarchy() && (go.GetComponent<tf::Button>() != nullptr ||
                                      go.GetComponent<SceneClickProxy>() != nullptr);
}

const tf::GameObject* FirstTappable(const tf::GameObject& go, const tf::GameObject& skip) {
    if (&go == &skip) {
        return nullptr;
    }
    if (Tappable(go)) {
        return &go;
    }
    for (int i = 0; i < go.childCount(); ++i) {
        if (const tf::GameObject* found = FirstTappable(*go.GetChild(i), skip)) {
            return found;
        }
    }
    return nullptr;
}

// What a hand points at: the nearest tappable thing around it, its parent first, then the
// parent's other children, going up until one is found.
const tf::GameObject* TargetOf(const tf::GameObject& hand) {
    const tf::GameObject* skip = &hand;
    for (const tf::GameObject* p = hand.parent(); p != nullptr; skip = p, p = p->parent()) {
        if (Tappable(*p)) {
            return p;
        }
        for (int i = 0; i < p->childCount(); ++i) {
            if (const tf::GameObject* found = FirstTappable(*p->GetChild(i), *skip)) {
                return found;
            }
        }
    }
    return nullptr;
}

void CollectHands(const tf::GameObject& go, nlohmann::json& out) {
    if (!go.activeInHierarchy()) {
        return;
    }
    if (go.GetComponent<TutorialHand>() != nullptr) {
        const tf::GameObject& picture = go.childCount() > 0 ? *go.GetChild(0) : go;
        nlohmann::json hand = {
            {"path", PathOf(go)}, {"rect", nullptr}, {"target", nullptr}, {"targetAt", nullptr}};
        if (const auto r = ScreenRect(picture)) {
            hand["rect"] = *r;
        }
        if (const tf::GameObject* target = TargetOf(go)) {
            hand["target"] = PathOf(*target);
            if (const auto r = ScreenRect(*target)) {
                hand["targetAt"] = {((*r)[0] + (*r)[2]) * 0.5f, ((*r)[1] + (*r)[3]) * 0.5f};
            }
        }
        out.push_back(std::move(hand));
    }
    for (int i = 0; i < go.childCount(); ++i) {
        CollectHands(*go.GetChild(i), out);
    }
}

void WriteTutorial(nlohmann::json& document) {
    if (!TutorialMgr::Exists()) {
        document["tutorial"] = nullptr;
        return;
    }
    const int step = static_cast<int>(TutorialMgr::Instance().GetCurrentTutorialType());
    nlohmann::json hands = nlohmann::json::array();
    if (const tf::Scene* scene = tf::Scene::Current()) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            CollectHands(*scene->GetRoot(i), hands);
        }
    }
    document["tutorial"] = {
        {"step", step >= 0 && step < static_cast<int>(kStepNames.size()) ? kStepNames[step] : ""},
        {"playTime", tf::Time::unscaledTime()},
        {"worldSpeed", WorldMgr::Exists() ? WorldMgr::Instance().GetCurrentBoostSpeed() : 1.0f},
        {"hands", std::move(hands)}};
}

[[maybe_unused]] const bool kTutorialSection = StateDump::Register("tutorial", &WriteTutorial);

}  // namespace
}  // namespace game
