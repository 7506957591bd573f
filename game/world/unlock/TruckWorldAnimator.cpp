/*
 * Runs the truck world's lane opening and sets its resting look. PlayUnlockAnimation lays soil and
 * drives a pooled machine along the lane's path, HandleMiningComplete shrinks and recycles the
 * machine, and ActivateWaterAnimation then opens the lane's two water bands. The first lane also
 * brings in the shared middle and end water. Tweens go through Track, so that ClearData and the
 * destructor can stop them, since their callbacks use this object.
 */
#include "game/world/unlock/TruckWorldAnimator.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/TutorialMgr.h"
#include "game/world/path/PathManager.h"
#include "game/world/unlock/LaneFloors.h"
#include "game/world/unlock/SoilProxy.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {

namespace {

// Numbers the direct children from 1 in child order, so the template's order must match the lane
// numbers. A missing root leaves the map as it was.
void CollectNumbered(tf::GameObject* root, std::map<int, tf::Handle<tf::GameObject>>& out) {
    if (root == nullptr) {
        return;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        out[i + 1] = root->GetChild(i);
    }
}

const glm::vec3 kSmokeLift(0.0f, 10.0f, 0.0f);

}  // namespace

TruckWorldAnimator::TruckWorldAnimator(tf::GameObject* itemGO, int worldId)
    : SceneAnimator(itemGO, worldId) {
    if (itemGO == nullptr) {
        return;
    }
    LineSoilRoot = itemGO->Find("Line_Soil");
    CollectNumbered(itemGO->Find("Line_Soil/ShowLine"), showLineDic);
    CollectNumbered(itemGO->Find("Line_Soil/AnimLine"), animLineDic);
    if (tf::GameObject* splines = itemGO->Find("Line_Water/WaterSpline")) {
        for (int i = 0; i < splines->childCount(); ++i) {
            // Same numbering as the soil lines, so one line id finds a lane's cover, soil place
            // and water.
            waterSplineDic[i + 1] = std::make_unique<WaterSplineData>(splines->GetChild(i));
        }
    }
    traWatermiddle = itemGO->Find("Line_Water/Madle");
    if (tf::GameObject* end = itemGO->Find("Line_Water/End")) {
        spmWaterEnd = end->GetComponent<tf::RibbonRenderer>();
    }
    objWaterBone = itemGO->Find("Bone");
}

TruckWorldAnimator::~TruckWorldAnimator() {
    KillTweens();
}

void TruckWorldAnimator::Track(tf::Tween tween) {
    // Finished tweens are dropped on each call, which keeps the list from growing with each
    // unlock.
    std::erase_if(tweens_, [](const tf::Tween& t) { return !t.IsActive(); });
    tweens_.push_back(tween);
}

void TruckWorldAnimator::KillTweens() {
    for (tf::Tween& t : tweens_) {
        // The list may still hold tweens that finished since the last Track.
        if (t.IsActive()) {
            t.Kill();
        }
    }
    tweens_.clear();
}

WaterSplineData* TruckWorldAnimator::Spline(int lineID) const {
    auto it = waterSplineDic.find(lineID);
    return it != waterSplineDic.end() ? it->second.get() : nullptr;
}

tf::GameObject* TruckWorldAnimator::ShowLine(int lineID) const {
    auto it = showLineDic.find(lineID);
    return it != showLineDic.end() ? it->second.get() : nullptr;
}

// The band is clipped to the range `from` to 1: 0 shows its full length and 1 leaves nothing, so a
// caller can switch it on empty and let a tween open it.
void TruckWorldAnimator::ShowEndWater(bool show, float from) {
    if (tf::RibbonRenderer* end = spmWaterEnd.get()) {
        end->gameObject().SetActive(show);
        WaterSplineData::SetRange(end, from, 1.0f);
    }
}

// Sets the scenery from the yards' state without animation. The bone, middle and end water depend
// on whether at least one lane is open: with lane 1 open and lane 2 locked, cover 1 is hidden,
// cover 2 shows and the shared water is on.
void TruckWorldAnimator::SetData(PathManager* paths) {
    pathManager = paths;
    bool anyOpen = false;
    for (const LaneFloor& lane : LaneFloors::CurrentWorld()) {
        if (tf::GameObject* cover = ShowLine(lane.lineId)) {
            cover->SetActive(!lane.unlocked);
        }
        if (WaterSplineData* water = Spline(lane.lineId)) {
            water->SetSplineState(lane.unlocked);
            if (lane.unlocked) {
                water->SetSplineRange();
            }
        }
        anyOpen = anyOpen || lane.unlocked;
    }
    if (tf::GameObject* bone = objWaterBone.get()) {
        bone->SetActive(!anyOpen);
    }
    ShowEndWater(anyOpen, anyOpen ? 0.0f : 1.0f);
    if (tf::GameObject* middle = traWatermiddle.get()) {
        middle->SetActive(anyOpen);
        middle->transform().SetLocalScale(glm::vec3(anyOpen ? MiddleScale : 0.0f));
    }
    if (tf::GameObject* go = ItemGO()) {
        go->SetActive(true);
    }
}

void TruckWorldAnimator::PlayUnlockAnimation(int lineID) {
    auto anim = animLineDic.find(lineID);
    // A missing lane ends the call before the flag is set, so nothing has to be undone.
    if (anim == animLineDic.end() || !anim->second) {
        tf::LogError(fmt::format("waterLineDic is not LineID {}", lineID));
        return;
    }
    SetAnimating(true);
    if (tf::GameObject* cover = ShowLine(lineID)) {
        cover->SetActive(false);
    }
    // Only one soil object is tracked, so an earlier one is put away before soilProxy is
    // overwritten.
    ReleaseSoil();
    // Lane 2 asks for the soil named Line2_1; without one the opening goes on with no heaps.
    if (SoilProxy* soil = WorldViewMgr::Instance().GetSoil(fmt::format("Line{}_1", lineID))) {
        tf::GameObject& go = soil->gameObject();
        go.SetParent(anim->second.get(), false);
        go.transform().SetLocalPosition(glm::vec3(0.0f));
        go.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        go.transform().SetLocalScale(glm::vec3(1.0f));
        go.SetActive(true);
        soilProxy = soil;
    }
    std::vector<glm::vec3> points = pathManager != nullptr
                                        ? pathManager->GetMiningPathPoints(lineID)
                                        : std::vector<glm::vec3>{};
    RefreshWorldButtons();
    if (points.empty()) {
        // No drive without a path: the lane opens with its water only.
        ActivateWaterAnimation(lineID);
        return;
    }
    tf::GameObject* machine = ObjectPool::Instance().Get("SceneItem", "Mining", ItemGO(), false);
    if (machine == nullptr) {
        ActivateWaterAnimation(lineID);
        return;
    }
    animMiningGOList.emplace_back(machine);
    machine->transform().SetLocalScale(glm::vec3(1.0f));
    Send::SendMsg(SendType::StartCameraLookat, {&machine->transform(), 20.0f});
    // The smoke message below reads the machine's position, so the machine must stand at the
    // path's start first.
    machine->transform().SetPosition(points.front());
    Send::SendMsg(SendType::PlayShowSmoke, {machine->transform().position() + kSmokeLift, 8.0f});
    if (tf::GameObject* smoke = machine->Find("Root/miningX_1/MiningX_drill/FX_Smoke_Car")) {
        if (auto* fx = smoke->GetComponent<tf::ParticleSystem>()) {
            fx->Play();
        }
    }
    tf::PathOptions options;
    options.type = tf::PathType::CatmullRom;
    options.resolution = 10;
    options.lookAhead = 0.1f;
    // The points are moved into the tween, so they must not be read after this.
    Track(tf::DOPath(machine->transform(), std::move(points), MiningTime, options)
              .SetEase(tf::Ease::Linear)
              .OnComplete([this, lineID, machine] { HandleMiningComplete(lineID, machine); }));
}

// Shrinks the machine over 0.2 s, then returns it to the pool and starts the lane's water. The
// callback keeps a handle rather than the raw pointer, so it can tell when the object is gone.
void TruckWorldAnimator::HandleMiningComplete(int lineID, tf::GameObject* machine) {
    Send::SendMsg(SendType::PlayShowSmoke, {machine->transform().position() + kSmokeLift, 8.0f});
    tf::Handle<tf::GameObject> handle(machine);
    Track(tf::DOScale(machine->transform(), 0.0f, 0.2f)
              .SetEase(tf::Ease::Linear)
              .OnComplete([this, lineID, handle] {
                  // Recycling the machine ends the tweens on it, this one included: work from
                  // copies.
                  TruckWorldAnimator* self = this;
                  const int lane = lineID;
                  const tf::Handle<tf::GameObject> done = handle;
                  if (tf::GameObject* m = done.get()) {
                      Send::SendMsg(SendType::StopCameraLookat, {&m->transform()});
                  }
                  TutorialMgr& tutorial = TutorialMgr::Instance();
                  // An unlock during another tutorial step leaves the tutorial where it is.
                  if (tutorial.IsEqualsTutorial(TutorialType::IdleUnlockLumberyardsAnimator)) {
                      tutorial.NextTutorial();
                  }
                  // Taken off the list before recycling, so ClearData does not recycle the same
                  // machine again.
                  std::erase(self->animMiningGOList, done);
                  if (tf::GameObject* m = done.get()) {
                      ObjectPool::Instance().Recycle(m, true);
                  }
                  self->ActivateWaterAnimation(lane);
              }));
}

// Builds one sequence: band 0 opens in 0.5 s and band 1 in 1.5 s, so a lane takes 2 s. The first
// lane adds 2 s for the middle water and 0.5 s for the end water, 4.5 s in all.
void TruckWorldAnimator::ActivateWaterAnimation(int lineID) {
    WaterSplineData* water = Spline(lineID);
    if (water == nullptr) {
        tf::LogError(fmt::format("waterSplineDic not contains key: {}", lineID));
        // PlayUnlockAnimation has already set the flag; left set, it would keep the world switch
        // blocked.
        SetAnimating(false);
        RefreshWorldButtons();
        return;
    }
    tf::RibbonRenderer* one = water->Segment(0);
    tf::RibbonRenderer* two = water->Segment(1);
    // The steps run later, so they hold handles and look the band up each time.
    tf::Handle<tf::RibbonRenderer> oneH(one);
    tf::Handle<tf::RibbonRenderer> twoH(two);
    auto range = [](tf::Handle<tf::RibbonRenderer> band) {
        return [band](float v) { WaterSplineData::SetRange(band.get(), v, 1.0f); };
    };
    auto get = [](tf::Handle<tf::RibbonRenderer> band) {
        return [band] { return band ? band->clipStart : 1.0f; };
    };
    // SetData hides the middle water while no lane is open, so a hidden one marks the first lane.
    // It is read now, before the sequence runs.
    const bool firstLane = traWatermiddle && !traWatermiddle->activeSelf();
    tf::Tween seq = tf::DOSequence();
    seq.AppendCallback([oneH] {
        // Emptied before it is switched on, so the full band does not flash up.
        WaterSplineData::SetRange(oneH.get(), 1.0f, 1.0f);
        if (tf::RibbonRenderer* r = oneH.get()) {
            r->gameObject().SetActive(true);
        }
    });
    // The start runs evenly from 1 to 0: after 0.25 s it is 0.5 and half the band shows.
    seq.Append(tf::DOValue(get(oneH), range(oneH), 0.0f, 0.5f).SetEase(tf::Ease::Linear));
    seq.AppendCallback([twoH] {
        // Starting at 0.85 shows the last 15 percent of this band at once; the tween opens the
        // rest.
        WaterSplineData::SetRange(twoH.get(), 0.85f, 1.0f);
        if (tf::RibbonRenderer* r = twoH.get()) {
            r->gameObject().SetActive(true);
        }
    });
    seq.Append(tf::DOValue(get(twoH), range(twoH), 0.0f, 1.5f).SetEase(tf::Ease::Linear));
    seq.AppendCallback([this, firstLane] {
        // The flag ends with the lane's own bands, so the first lane's middle and end water still
        // grow after the world can be switched again.
        SetAnimating(false);
        RefreshWorldButtons();
        ReleaseSoil();
        if (!firstLane) {
            return;
        }
        tf::GameObject* middle = traWatermiddle.get();
        middle->transform().SetLocalScale(glm::vec3(0.0f));
        middle->SetActive(true);
        // Started from a callback and not part of the sequence, so this tween needs its own Track
        // for KillTweens to reach it.
        Track(tf::DOScale(middle->transform(), MiddleScale, 2.0f)
                  .SetEase(tf::Ease::Linear)
                  .OnComplete([this] {
                      if (tf::GameObject* bone = objWaterBone.get()) {
                          bone->SetActive(false);
                      }
                      // Switched on with an empty range, which the tween below opens from 1 to 0.
                      ShowEndWater(true, 1.0f);
                      ReleaseSoil();
                      RefreshWorldButtons();
                      tf::Handle<tf::RibbonRenderer> end = spmWaterEnd;
                      Track(tf::DOValue(
                                [end] { return end ? end->clipStart : 1.0f; },
                                [end](float v) { WaterSplineData::SetRange(end.get(), v, 1.0f); },
                                0.0f, 0.5f)
                                .SetEase(tf::Ease::Linear));
                  }));
    });
    Track(seq);
}

// Applies in one step what the animated opening ends with, skipping parts the template lacks. The
// animating flag is not touched.
void TruckWorldAnimator::PlayUnlockNoAnim(int lineID) {
    if (tf::GameObject* cover = ShowLine(lineID)) {
        cover->SetActive(false);
    }
    if (WaterSplineData* water = Spline(lineID)) {
        water->SetSplineState(true);
        water->SetSplineRange();
    }
    if (tf::GameObject* middle = traWatermiddle.get()) {
        middle->SetActive(true);
        middle->transform().SetLocalScale(glm::vec3(MiddleScale));
    }
    if (tf::GameObject* bone = objWaterBone.get()) {
        bone->SetActive(false);
    }
    ShowEndWater(true, 0.0f);
    RefreshWorldButtons();
}

// Can be called repeatedly: the handle is emptied afterwards, so the same soil is not put away
// twice.
void TruckWorldAnimator::ReleaseSoil() {
    if (SoilProxy* soil = soilProxy.get()) {
        soil->Reset();
    }
    soilProxy.reset();
}

void TruckWorldAnimator::ClearData() {
    // Tweens stop first, or they would go on moving the machines and bands that are put away
    // below.
    KillTweens();
    SetAnimating(false);
    ReleaseSoil();
    // The list holds only machines whose drive or shrinking was cut short, since finished ones
    // have already left it.
    for (const auto& machine : animMiningGOList) {
        if (tf::GameObject* m = machine.get()) {
            ObjectPool::Instance().Recycle(m, true);
        }
    }
    animMiningGOList.clear();
    // Keeps the end water switched on or off as it was and only empties its range.
    ShowEndWater(spmWaterEnd && spmWaterEnd->gameObject().activeSelf(), 1.0f);
    for (auto& [line, water] : waterSplineDic) {
        for (int i = 0; i < 2; ++i) {
            // Both bands of each lane are emptied; SetData calls SetSplineRange again for the
            // unlocked lanes on reuse.
            WaterSplineData::SetRange(water->Segment(i), 1.0f, 1.0f);
        }
    }
    if (tf::GameObject* go = ItemGO()) {
        // Hidden scenery is what CreateAnimator takes as free, so this comes after the rest is put
        // away.
        go->SetActive(false);
    }
}

}  // namespace game
