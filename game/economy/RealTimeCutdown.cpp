/*
 * Stores named end times and compares them with a cached current time. Init loads the saved record
 * and Save writes it back, while m_Update refreshes the cached time at intervals. Queries read
 * that cache rather than the clock, so their answers can lag by about one refresh interval.
 * Finished entries stay stored until IsComplete or RemoveCutDownTime removes them.
 */
#include "game/economy/RealTimeCutdown.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/LocalSave.h"
#include "game/economy/TimeMgr.h"

namespace game {

void RealTimeCutdown::Init() {
    if (isInit) {
        return;
    }
    saveData = {};
    const std::string text = LocalSave::GetString(saveKey, "");
    if (!text.empty()) {
        try {
            const nlohmann::json j = nlohmann::json::parse(text);
            // A missing cutDownTimeDict field throws as well and ends in the same handler as
            // unreadable text.
            saveData.cutDownTimeDict =
                SerializationDic<std::string, std::int64_t>::FromJson(j.at("cutDownTimeDict"));
        } catch (const nlohmann::json::exception& e) {
            tf::LogError(fmt::format(
                "RealTimeCutdown: saved countdowns are damaged, starting with none: {}", e.what()));
            saveData = {};
        }
    }
    nowTime = TimeMgr::Instance().GetTimeStampNow(true);
    // Loaded end times are adjusted by TimeMgr against the fresh nowTime, so that time must be
    // read first.
    for (auto& [key, end] : saveData.cutDownTimeDict.target) {
        end = TimeMgr::Instance().OntoCurrentTimeLine(end, nowTime);
    }
    isInit = true;
}

void RealTimeCutdown::Save() {
    // Saving before Init would replace the stored countdowns with an empty set.
    if (!isInit) {
        return;
    }
    const nlohmann::json j{{"cutDownTimeDict", saveData.cutDownTimeDict.ToJson()}};
    LocalSave::SetString(saveKey, j.dump());
}

void RealTimeCutdown::m_Update() {
    m_Update(tf::Time::unscaledDeltaTime());
}

void RealTimeCutdown::m_Update(float deltaTime) {
    timer += deltaTime;
    if (timer >= refreshInterval) {
        timer = 0.0f;
        nowTime = TimeMgr::Instance().GetTimeStampNow(true);
    }
}

void RealTimeCutdown::AddCutDownTime(std::string_view key, std::int64_t time) {
    // The time is an absolute end, not a duration, and an existing key gets the new end.
    saveData.cutDownTimeDict[std::string(key)] = time;
}

bool RealTimeCutdown::HasCutDownTime(std::string_view key) const {
    return saveData.cutDownTimeDict.TryGet(std::string(key)) != nullptr;
}

std::int64_t RealTimeCutdown::GetCutDownTime(std::string_view key) const {
    const std::int64_t* end = saveData.cutDownTimeDict.TryGet(std::string(key));
    // An end of 1000 at a cached time of 940 leaves 60.
    return end == nullptr ? 0 : *end - nowTime;
}

bool RealTimeCutdown::IsComplete(std::string_view key) {
    const std::int64_t* end = saveData.cutDownTimeDict.TryGet(std::string(key));
    if (end == nullptr) {
        return true;
    }
    if (nowTime >= *end) {
        // Removal makes a finished countdown look unknown, so later calls also return true.
        saveData.cutDownTimeDict.Remove(std::string(key));
        return true;
    }
    return false;
}

void RealTimeCutdown::ImmComplete(std::string_view key) {
    const std::string k(key);
    if (saveData.cutDownTimeDict.ContainsKey(k)) {
        // An end of 0 lies in the past, so the next IsComplete succeeds and removes the key;
        // unknown keys are not created.
        saveData.cutDownTimeDict[k] = 0;
    }
}

void RealTimeCutdown::RemoveCutDownTime(std::string_view key) {
    saveData.cutDownTimeDict.Remove(std::string(key));
}

}  // namespace game
