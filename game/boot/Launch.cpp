/*
 * Boots the game and drives it from the engine's callbacks. Start launches a routine that loads
 * the reference tables and then runs the manager steps in order, and the state becomes Main when
 * they have all succeeded. Update does its work in Main, while the quit, focus and pause callbacks
 * lead to SaveData.
 */
#include "game/boot/Launch.h"

#include <fmt/format.h>

#include <clocale>
#include <exception>
#include <locale>

#include "engine/core/Log.h"
#include "game/boot/BootOrder.h"
#include "game/boot/GameStateMgr.h"
#include "game/core/CoDelegator.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"

namespace game {

void Launch::OnSingletonAwake() {
    tf::Log(" Launch Awake Begin......");
    tf::Log(" QuillFrameWork Version:0.2.9");
    // Every number the game parses or prints uses "." whatever the machine's language.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    // Start runs its routine through CoDelegator, which hands back an empty handle when no
    // instance exists, so the component has to be here first.
    if (gameObject().GetComponent<CoDelegator>() == nullptr) {
        gameObject().AddComponent<CoDelegator>();
    }
    for (const boot::LaunchComponent& c : boot::LaunchComponents()) {
        c.addIfMissing(gameObject());
    }
}

void Launch::Start() {
    if (started_ || isDuplicate()) {
        return;
    }
    // Set before the routine starts, so a second Start cannot boot the managers twice.
    started_ = true;
    CoDelegator::Coroutine(InitClient(), "InitClient");
}

tf::Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    const tf::RoutineHandle tables = CoDelegator::Coroutine(boot::LoadReferenceTables(), "Init");
    // The manager steps wait here until the table routine has ended.
    co_await tables;
    InitLogic();
}

void Launch::InitLogic() {
    for (const boot::Step& step : boot::InitLogicSteps()) {
        try {
            step.run();
        } catch (const std::exception& e) {
            // The managers after this one stay uninitialised and the game stays in Loading.
            tf::LogError(fmt::format("{} failed: {}", step.name, e.what()));
            return;
        }
    }
    // Set before the switch to Main, so code reacting to that switch already sees initialised() as
    // true.
    initialised_ = true;
    GameStateMgr::Instance().SwitchState(GameState::Main);
    if (boot::WantsFirstRunCamera() || boot::WantsTutorialOfferCamera()) {
        Send::SendMsg(SendType::CameraToLastLockFloor);
    }
}

void Launch::Update() {
    if (GameStateMgr::Instance().curState != GameState::Main) {
        return;
    }
    boot::TickContext context;
    for (const boot::TickStep& step : boot::MainFrameTicks()) {
        step.run(context);
    }
}

// Unlike Update this has no state check, so the fixed steps also run during Loading.
void Launch::FixedUpdate() {
    boot::TickContext context;
    for (const boot::TickStep& step : boot::FixedStepTicks()) {
        step.run(context);
    }
}

void Launch::OnApplicationQuit() {
    // The clock and quit steps come before SaveData so that what they change can still be saved.
    for (const boot::PauseStep& step : boot::OfflineClock()) {
        step.run(true);
    }
    for (const boot::Step& step : boot::OnQuit()) {
        step.run();
    }
    SaveData();
}

void Launch::OnApplicationFocus(bool focus) {
    for (const boot::PauseStep& step : boot::OfflineClock()) {
        // The steps take "paused", the opposite of focus: losing focus passes true, regaining it
        // false.
        step.run(!focus);
    }
    if (!focus) {
        SaveData();
    }
}

void Launch::OnApplicationPause(bool paused) {
    if (paused) {
        SaveData();
    }
}

void Launch::SaveData() {
    for (const boot::Step& step : boot::BeforeSave()) {
        step.run();
    }
    // The flush comes last, after the SaveGame listeners have had their turn to write.
    Send::SendMsg(SendType::SaveGame);
    LocalSave::SaveAll();
}

}  // namespace game
