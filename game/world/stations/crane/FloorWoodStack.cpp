/*
 * Keeps a crane's log count and mirrors it in the scene and in the local save. SetData loads the
 * count of the bound station; AddWood and MinusWood clamp the new count, store it through
 * SetWoodCount and then redraw. While no station is bound the count can still change, but nothing
 * is saved.
 */
#include "game/world/stations/crane/FloorWoodStack.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/LocalSave.h"
#include "game/economy/FloorInfo.h"

namespace game {

FloorWoodStack::FloorWoodStack(tf::GameObject* itemGo) : ItemGo_(itemGo) {
    if (itemGo == nullptr) {
        return;
    }
    objWood = itemGo->Find("UI_shelf");
    if (tf::GameObject* text = itemGo->Find("UI_shelf/Canvas/Text")) {
        txtWoodCount = text->GetComponent<tf::Text>();
    }
    if (tf::GameObject* woods = itemGo->Find("Wood")) {
        for (int i = 0; i < woods->childCount(); ++i) {
            objWoods.emplace_back(woods->GetChild(i));
        }
    }
}

// The pulse's completion callback captures this, so the tween must not outlive the pile.
FloorWoodStack::~FloorWoodStack() {
    if (pulse_.IsActive()) {
        pulse_.Kill();
    }
}

// Needs a bound station: floorInfo is read without a check. The factory is part of the key, so the
// same station id has a separate count in each factory.
std::string FloorWoodStack::SaveKey() const {
    return fmt::format("{0}_{1}_{2}", SaveWoodCountName, floorInfo->id, floorInfo->Factory());
}

void FloorWoodStack::SetData(FloorInfo* info) {
    floorInfo = info;
    // The key is made once per binding: the pile changes with every lift and every load.
    saveKey_ = info != nullptr ? SaveKey() : std::string();
    // A saved value outside 0 to MaxWood is pulled into range, and a station without a save starts
    // at 0.
    m_WoodCount = info != nullptr ? std::clamp(LocalSave::GetInt(saveKey_, 0), 0, MaxWood) : 0;
    Refresh();
}

// Does not clamp; AddWood and MinusWood do that before they call it.
void FloorWoodStack::SetWoodCount(int count) {
    m_WoodCount = count;
    if (floorInfo != nullptr) {
        LocalSave::SetInt(saveKey_, count);
    }
}

void FloorWoodStack::AddWood(int count) {
    // Logs above the limit are lost: 98 plus 2 is stored as 99.
    SetWoodCount(std::clamp(count + m_WoodCount, 0, MaxWood));
    AddAnimaotr();
    Refresh();
}

void FloorWoodStack::MinusWood(int count) {
    SetWoodCount(std::clamp(m_WoodCount - count, 0, MaxWood));
    Refresh();
}

void FloorWoodStack::Refresh() {
    for (std::size_t i = 0; i < objWoods.size(); ++i) {
        if (tf::GameObject* wood = objWoods[i].get()) {
            wood->SetActive(static_cast<int>(i) < m_WoodCount);
        }
    }
    if (tf::GameObject* sign = objWood.get()) {
        sign->SetActive(m_WoodCount > 0);
    }
    // Text is formatted again only when the number differs; the initial -1 makes the first refresh
    // write it.
    if (shownCount_ != m_WoodCount) {
        shownCount_ = m_WoodCount;
        if (tf::Text* text = txtWoodCount.get()) {
            text->SetText(fmt::format(": {0}", m_WoodCount));
        }
    }
}

tf::Transform* FloorWoodStack::GetTopWood() {
    if (objWoods.empty() || m_WoodCount <= 0) {
        return nullptr;
    }
    // There can be fewer models than logs. With 10 models, a count of 3 gives index 2 and a count
    // of 40 gives index 9.
    const std::size_t index = m_WoodCount >= static_cast<int>(objWoods.size())
                                  ? objWoods.size() - 1
                                  : static_cast<std::size_t>(std::max(m_WoodCount - 1, 0));
    tf::GameObject* wood = objWoods[index].get();
    return wood != nullptr ? &wood->transform() : nullptr;
}

tf::Transform* FloorWoodStack::GetTopWoodPoint() const {
    if (objWoods.empty()) {
        return nullptr;
    }
    tf::GameObject* wood = objWoods.back().get();
    return wood != nullptr ? &wood->transform() : nullptr;
}

void FloorWoodStack::AddAnimaotr() {
    tf::GameObject* go = ItemGo_.get();
    if (go == nullptr) {
        return;
    }
    // A drop during a running pulse replaces it, so two sequences never drive the same scale.
    if (pulse_.IsActive()) {
        pulse_.Kill();
    }
    tf::Transform& t = go->transform();
    pulse_ = tf::DOSequence()
                 .Append(tf::DOScale(t, 0.9f, 0.1f).SetEase(tf::Ease::Linear))
                 .Append(tf::DOScale(t, 1.1f, 0.1f).SetEase(tf::Ease::Linear))
                 .Append(tf::DOScale(t, 1.0f, 0.1f).SetEase(tf::Ease::Linear))
                 .OnComplete([this] {
                     // Looks the object up again through its handle, since it may be gone by the
                     // time the pulse ends.
                     if (tf::GameObject* g = ItemGo_.get()) {
                         g->transform().SetLocalScale(glm::vec3(1.0f));
                     }
                 });
}

}  // namespace game
