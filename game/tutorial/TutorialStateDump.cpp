// The tutorial's state-dump section: the step, the play time, the world's speed-up and every
// pointing hand on screen with the thing it points at and whether that takes a tap, so a test
// can tell that the right hands show, that none covers what it points at and that none points
// at something the player cannot tap yet.
#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/StateDump.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialTarget.h"

namespace game {
namespace {

// Indexed by the numeric value of the current tutorial type, so the order has to follow that enum:
// a name put in the wrong place mislabels the steps after it. The size is fixed at 18, and a
// shorter list would still compile but leave null pointers at the end.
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

// Puts each parent's name in front while walking up, so a Hand under Panel under the root Canvas
// gives "Canvas/Panel/Hand". Siblings that share a name get the same path.
std::string PathOf(const tf::GameObject& go) {
    std::string path = go.name();
    for (const tf::GameObject* p = go.parent(); p != nullptr; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

// Walks the tree depth first, adding a hand before anything found below it. An inactive object
// ends its branch, since nothing beneath it can be active in the hierarchy.
void CollectHands(const tf::GameObject& go, nlohmann::json& out) {
    if (!go.activeInHierarchy()) {
        return;
    }
    // Being active is not enough: a hand that hides itself while its target refuses taps is left
    // out.
    if (const auto* component = go.GetComponent<TutorialHand>();
        component != nullptr && component->IsShown()) {
        // The same choice TutorialHand makes for its animation, so the rectangle is that of the
        // part that moves.
        const tf::GameObject& picture = go.childCount() > 0 ? *go.GetChild(0) : go;
        // Every key starts as null, so a reader can tell "no target" or "not in view" from a
        // missing field.
        nlohmann::json hand = {{"path", PathOf(go)},
                               {"rect", nullptr},
                               {"target", nullptr},
                               {"targetAt", nullptr},
                               {"targetTakesTap", nullptr}};
        if (const auto r = tutorial_target::ScreenRect(picture)) {
            hand["rect"] = *r;
        }
        // Looked up afresh, so it can differ from the target the hand took when it was enabled if
        // the hierarchy has changed since.
        if (const tf::GameObject* target = tutorial_target::TargetOf(go)) {
            hand["target"] = PathOf(*target);
            if (const auto r = tutorial_target::ScreenRect(*target)) {
                // The middle of the rectangle, which is also the point AcceptsTap tests.
                hand["targetAt"] = {((*r)[0] + (*r)[2]) * 0.5f, ((*r)[1] + (*r)[3]) * 0.5f};
            }
            hand["targetTakesTap"] = tutorial_target::AcceptsTap(*target);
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
    // A step number outside the name table is written as an empty string instead of reading past
    // its end. Without a world manager the speed is 1, and without a scene the list of hands is
    // empty.
    document["tutorial"] = {
        {"step", step >= 0 && step < static_cast<int>(kStepNames.size()) ? kStepNames[step] : ""},
        {"playTime", tf::Time::unscaledTime()},
        {"worldSpeed", WorldMgr::Exists() ? WorldMgr::Instance().GetCurrentBoostSpeed() : 1.0f},
        {"hands", std::move(hands)}};
}

// Registration happens as this constant is initialised, before any call into this code; nothing
// reads the constant, hence the attribute.
[[maybe_unused]] const bool kTutorialSection = StateDump::Register("tutorial", &WriteTutorial);

}  // namespace
}  // namespace game
