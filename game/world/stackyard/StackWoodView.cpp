/*
 * Moves logs through the yard: in from outside by AddWood, from the house to the stacks, and out
 * through the porter or the magician. Most moves are a YardFlight taken from a shared set of
 * slots; Update steps them and Land books the log where it comes down. When a flight cannot start,
 * the arriving or refilling log is booked at once. Stacks fill from the front and are emptied from
 * the back, and the house holds what they have no room for. A stack's isAtor flag marks it as
 * being refilled from the house.
 */
#include "game/world/stackyard/StackWoodView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

namespace {

tf::GameObject* Child(tf::GameObject* root, std::string_view path) {
    return root != nullptr ? root->Find(path) : nullptr;
}

tf::Transform* ChildTransform(tf::GameObject* root, std::string_view path) {
    tf::GameObject* go = Child(root, path);
    return go != nullptr ? &go->transform() : nullptr;
}

const glm::quat kWoodDown = tf::Transform::FromEuler({-90.0f, 0.0f, 0.0f});

}  // namespace

// The porter is given this before the view is fully built, which works because its constructor
// just stores the pointer.
StackWoodView::StackWoodView(tf::GameObject* yard)
    : itemGO(yard),
      subWoodHome(Child(yard, "PR_House")),
      porter(Child(yard, "Porter"), this),
      magician(Child(yard, "Magician")) {
    if (tf::GameObject* root = Child(yard, "StackRoot")) {
        for (int i = 0; i < root->childCount(); ++i) {
            // The child index becomes the stack's id, which SetData uses to find its saved record.
            // Stacks are held by pointer, so the porter and the flights can keep their addresses.
            stacks.push_back(std::make_unique<Stack>(root->GetChild(i), i));
        }
    }
    traSawmillsPoint = ChildTransform(yard, "SawmillsPoint");
    traPutWoodPoint = ChildTransform(yard, "PutWoodPoint");
    objOrbs = Child(yard, "Orbs");
}

void StackWoodView::SetData(WorldInfo* info) {
    battleInfo = info;
    isMagicianAtor = false;
    if (objOrbs != nullptr) {
        objOrbs->SetActive(false);
    }
    for (auto& stack : stacks) {
        const auto id = static_cast<std::size_t>(stack->Id());
        // A yard with more stacks than the world saves keeps the extra ones empty.
        stack->SetData(info != nullptr && id < info->stackDatas.size() ? &info->stackDatas[id]
                                                                       : nullptr);
    }
    subWoodHome.SetData(info);
    // The models must match the saved counts before a refill starts, because the refill aims at
    // the lowest hidden model.
    Refresh();
    if (Stack* stack = GetTopHideWood()) {
        SubWoodToAddWood(stack);
    }
    porter.SetData(info);
    magician.SetData(info);
    RefreshAnimatorSpeed();
}

void StackWoodView::Refresh() {
    for (auto& stack : stacks) {
        stack->Refresh();
    }
    subWoodHome.RefreshWood();
}

// Finds the first stack with room, leaving out those being refilled from the house. A stack with 5
// logs still qualifies, one with 6 does not.
Stack* StackWoodView::GetTopHideWood() {
    for (auto& stack : stacks) {
        if (stack->WoodCount() <= Stack::MaxWoodCount - 1 && !stack->isAtor) {
            return stack.get();
        }
    }
    return nullptr;
}

// Searches from the last stack backwards, opposite to GetTopHideWood, and goes by the models shown
// and not by the saved count.
Stack* StackWoodView::GetTopShowWood() {
    for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) {
        if ((*it)->GetTopActiveWood() != nullptr) {
            return it->get();
        }
    }
    return nullptr;
}

// Includes the magician's log but not the porter's, which flies its logs through its own two
// flights.
int StackWoodView::FlightsInAir() const {
    return static_cast<int>(std::count_if(flights.begin(), flights.end(),
                                          [](const YardFlight& f) { return f.flight.active(); }));
}

// Starts a log on a free slot. It returns null when no slot is free, an end point is missing or
// the pool has no log; no counts have changed by then, so the caller has to book the log itself.
// The slot's stack is left null for the caller to fill in.
StackWoodView::YardFlight* StackWoodView::StartFlight(const char* prefab, tf::Transform* from,
                                                      tf::Transform* to, float height,
                                                      float duration, bool trail, FlightKind kind) {
    auto free = std::find_if(flights.begin(), flights.end(),
                             [](const YardFlight& f) { return !f.flight.active(); });
    if (free == flights.end() || from == nullptr || to == nullptr) {
        return nullptr;
    }
    tf::GameObject* flying = ObjectPool::Instance().Get("SceneItem", prefab, false);
    if (flying == nullptr) {
        return nullptr;
    }
    flying->transform().SetPositionAndRotation(from->position(), from->rotation());
    if (tf::GameObject* wood = flying->Find("Wood")) {
        wood->transform().SetRotation(kWoodDown);
    }
    LogFlight::ShowTrail(flying, trail);
    free->flight.Start(flying, to->position(), height, duration);
    free->flight.SetEndRotation(to->rotation());
    free->kind = kind;
    free->stack = nullptr;
    return &*free;
}

// The stack's count rises when the log lands, not here. Logs that arrive close together may
// therefore aim at the same stack, and Land sorts out where they fit.
void StackWoodView::AddWood(tf::Transform* source) {
    if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtWoodCar)) {
        TutorialMgr::Instance().NextTutorial();
        Send::SendMsg(SendType::StopCameraLookat);
    }
    if (source == nullptr) {
        return;
    }
    if (Stack* stack = GetTopHideWood()) {
        tf::GameObject* target = stack->GetTopNoActiveWood();
        YardFlight* f = StartFlight("CarToStackAnimatorWood", source,
                                    target != nullptr ? &target->transform() : nullptr, PATH_HEIGHT,
                                    ANIMATION_DURATION, true, FlightKind::ToStack);
        if (f != nullptr) {
            // Land adds the log to this stack, so it has to be set for a ToStack flight.
            f->stack = stack;
        } else {
            stack->SetWoodCount(stack->WoodCount() + 1);
            Refresh();
        }
        return;
    }
    // Every stack is full or being refilled, so the log goes to the house.
    if (StartFlight("CarToStackAnimatorWood", source, subWoodHome.Trigger(), PATH_HEIGHT,
                    ANIMATION_DURATION, true, FlightKind::ToHouse) == nullptr) {
        subWoodHome.SetWoodCount(subWoodHome.WoodCount() + 1);
        subWoodHome.RefreshWood();
    }
}

void StackWoodView::AddSubWoodHome() {
    subWoodHome.SetWoodCount(subWoodHome.WoodCount() + 1);
    subWoodHome.RefreshWood();
}

// Sends one log from the house to the given stack; its landing calls this again, which makes a
// chain. Take 3 logs in the house and a stack of 4: two flights fill it to 6, the third goes to
// the next stack with room, and the chain ends with the house empty.
void StackWoodView::SubWoodToAddWood(Stack* stack) {
    while (stack != nullptr) {
        if (subWoodHome.WoodCount() <= 0) {
            stack->isAtor = false;
            return;
        }
        if (stack->WoodCount() >= Stack::MaxWoodCount) {
            // The full stack is released before another is sought. GetTopHideWood returns a stack
            // with room or null, so the loop does not come back to this case with the same stack.
            stack->isAtor = false;
            stack = GetTopHideWood();
            continue;
        }
        // Marks the stack as taken, so that GetTopHideWood does not offer it while the refill
        // runs.
        stack->isAtor = true;
        // The log leaves the house count at take-off, so the same log cannot be sent twice.
        subWoodHome.SetWoodCount(subWoodHome.WoodCount() - 1);
        subWoodHome.RefreshWood();
        tf::GameObject* target = stack->GetTopNoActiveWood();
        YardFlight* f = StartFlight("SupHomeToStackAnimatorWood", subWoodHome.Trigger(),
                                    target != nullptr ? &target->transform() : nullptr, PATH_HEIGHT,
                                    ANIMATION_DURATION, true, FlightKind::HouseToStack);
        if (f == nullptr) {
            // Nothing to fly with: the log moves across at once.
            stack->SetWoodCount(stack->WoodCount() + 1);
            stack->isAtor = false;
            Refresh();
            return;
        }
        f->stack = stack;
        return;
    }
}

void StackWoodView::Land(YardFlight& f) {
    ObjectPool::Instance().Recycle(f.flight.object(), true);
    // Kind and stack are copied out and cleared before the switch, because the HouseToStack case
    // can start a new flight that may take this same slot.
    const FlightKind kind = f.kind;
    Stack* stack = f.stack;
    f.kind = FlightKind::None;
    f.stack = nullptr;
    switch (kind) {
        case FlightKind::ToStack:
            // Several logs in the air may have aimed at the same stack: one that finds it
            // full goes to the next stack with room, or into the house, and is never lost.
            if (stack->WoodCount() >= Stack::MaxWoodCount) {
                stack = GetTopHideWood();
            }
            if (stack != nullptr) {
                stack->SetWoodCount(stack->WoodCount() + 1);
            } else {
                subWoodHome.SetWoodCount(subWoodHome.WoodCount() + 1);
            }
            Refresh();
            break;
        case FlightKind::ToHouse:
            subWoodHome.SetWoodCount(subWoodHome.WoodCount() + 1);
            subWoodHome.RefreshWood();
            break;
        case FlightKind::HouseToStack:
            stack->SetWoodCount(std::min(stack->WoodCount() + 1, Stack::MaxWoodCount));
            Refresh();
            // Keeps the refill going until the stack is full or the house is empty.
            SubWoodToAddWood(stack);
            break;
        case FlightKind::Magician:
        case FlightKind::None:
            break;
    }
}

// Steps the flights before the porter is sent out, so a log that lands in this frame can already
// be fetched.
void StackWoodView::Update() {
    const float dt = tf::Time::deltaTime();
    for (YardFlight& f : flights) {
        if (!f.flight.active()) {
            continue;
        }
        if (f.kind == FlightKind::Magician) {
            // The spinning log: the delivery happens when it lands.
            tf::GameObject* go = f.flight.object();
            if (f.flight.Step(dt)) {
                if (go != nullptr) {
                    // Sent before the recycle, because the message points at the flying log's own
                    // transform.
                    Send::SendMsg(SendType::WoodInputProcessingArea, {&go->transform(), 2.0f});
                    ObjectPool::Instance().Recycle(go, true);
                }
                f.kind = FlightKind::None;
                isMagicianAtor = false;
            } else if (go != nullptr) {
                if (tf::GameObject* wood = go->Find("Wood")) {
                    wood->transform().Rotate({720.0f * dt, 0.0f, 0.0f});
                }
            }
            continue;
        }
        if (f.flight.Step(dt)) {
            Land(f);
        }
    }
    // An idle porter goes to the last stack that shows logs; with none, it stays where it is and
    // this is tried again next frame.
    if (porter.IsIdle() && !porter.IsWalking()) {
        if (Stack* stack = GetTopShowWood()) {
            porter.MoveStack(stack);
        }
    }
    porter.Update(dt);
    GetMagicianWoodUpdata(dt);
}

// Times the magician's casts and the delayed hiding of the orbs. A negative orbsHideIn means that
// no hiding is pending.
void StackWoodView::GetMagicianWoodUpdata(float deltaTime) {
    if (orbsHideIn >= 0.0f) {
        orbsHideIn -= deltaTime;
        if (orbsHideIn < 0.0f && objOrbs != nullptr && !magician.IsHired()) {
            objOrbs->SetActive(false);
        }
    }
    if (battleInfo == nullptr || battleInfo->magicTime <= 0.0f) {
        // Starts the half-second delay once; while it counts down, orbsHideIn is not negative and
        // the test fails.
        if (orbsHideIn < 0.0f && objOrbs != nullptr && objOrbs->activeSelf()) {
            orbsHideIn = 0.5f;
        }
        return;
    }
    if (subWoodHome.WoodCount() > 0 || GetTopShowWood() != nullptr) {
        // Time counts only while there is a log to take, and the boost shortens the wait: at boost
        // 2 a cast comes after half of MAGICIAN_INTERVAL. The time gathered so far is kept while
        // the yard is empty.
        magicianCD += deltaTime * WorldMgr::Instance().GetCurrentBoostSpeed();
        if (magicianCD >= MAGICIAN_INTERVAL) {
            magicianCD = 0.0f;
            MagicianWoodAnimator();
        }
        return;
    }
    magician.SetCasting(false);
    if (orbsHideIn < 0.0f && objOrbs != nullptr && objOrbs->activeSelf()) {
        orbsHideIn = 0.5f;
    }
}

// Takes one log, from the house first and then from the last stack that shows any, and flies it
// towards the orbs. The count drops at once, while the delivery is reported by Update on landing.
void StackWoodView::MagicianWoodAnimator() {
    tf::Transform* source = nullptr;
    if (subWoodHome.WoodCount() > 0) {
        source = subWoodHome.Trigger();
        subWoodHome.SetWoodCount(subWoodHome.WoodCount() - 1);
        subWoodHome.RefreshWood();
    } else if (Stack* stack = GetTopShowWood()) {
        tf::GameObject* top = stack->GetTopActiveWood();
        // The transform is still readable after Refresh below hides the model, since hiding only
        // deactivates it.
        source = top != nullptr ? &top->transform() : nullptr;
        stack->SetWoodCount(stack->WoodCount() - 1);
        stack->Refresh();
    }
    magician.SetCasting(true);
    if (objOrbs != nullptr) {
        objOrbs->SetActive(true);
        // Cancels a pending hide, which could otherwise switch the orbs off during the new cast.
        orbsHideIn = -1.0f;
    }
    isMagicianAtor = true;
    if (source == nullptr || objOrbs == nullptr) {
        isMagicianAtor = false;
        return;
    }
    auto free = std::find_if(flights.begin(), flights.end(),
                             [](const YardFlight& f) { return !f.flight.active(); });
    tf::GameObject* flying = free != flights.end() ? ObjectPool::Instance().Get(
                                                         "SceneItem", "PutLineAnimatorWood", false)
                                                   : nullptr;
    if (flying == nullptr) {
        // No flight to show: the log reaches the processing area at once.
        Send::SendMsg(SendType::WoodInputProcessingArea, {&objOrbs->transform(), 2.0f});
        isMagicianAtor = false;
        return;
    }
    flying->transform().SetPositionAndRotation(source->position(), source->rotation());
    LogFlight::ShowTrail(flying, false);
    // The log comes down 4 units short of the orbs along z.
    const glm::vec3 end = objOrbs->transform().position() - glm::vec3(0.0f, 0.0f, 4.0f);
    free->flight.Start(flying, end, PATH_HEIGHT, ANIMATION_MAGICIAN);
    free->flight.SetEndRotation(glm::quat(1, 0, 0, 0));
    // This kind makes Update spin the log and deliver it itself, without going through Land.
    free->kind = FlightKind::Magician;
}

// The porter is reset first; then the models are redrawn from the saved counts, and a refill from
// the house starts on the first stack with room. Yard flights already in the air carry on.
void StackWoodView::SwitchWorldAnimatorEvent() {
    porter.SwitchWorldAnimatorEvent();
    Refresh();
    if (Stack* stack = GetTopHideWood()) {
        SubWoodToAddWood(stack);
    }
}

void StackWoodView::ClearData() {
    porter.SwitchWorldAnimatorEvent();
}

// Without a world the plain speed of 1 is used. The boost is passed on separately because the
// porter applies it to the animation alone.
void StackWoodView::RefreshAnimatorSpeed() {
    const float s = battleInfo != nullptr ? battleInfo->endAnimatorSpeed : 1.0f;
    porter.RefreshAnimatorSpeed(s, WorldMgr::Instance().GetCurrentBoostSpeed());
}

}  // namespace game
