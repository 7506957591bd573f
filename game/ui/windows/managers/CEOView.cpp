/*
 * Binds one manager's data to the widgets under a given object, whether a list row or a whole
 * page. The constructor looks the widgets up once, SetData picks the manager and shows or hides
 * the object, and Refresh rewrites what can change. Refresh also stores each shown value in
 * shown_, which the windows' state dumps read.
 */
#include "game/ui/windows/managers/CEOView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefCEO.h"
#include "game/economy/CEOInfo.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"
#include "game/ui/windows/kit/FindIn.h"
#include "game/ui/windows/kit/RowTap.h"
#include "game/ui/windows/managers/CEOTexts.h"

namespace game {

CEOView::CEOView(tf::GameObject* go) : go_(go) {
    icon_ = FindIn<tf::Image>(go, "Portrait/Icon");
    txtLv_ = FindIn<tf::Text>(go, "txtLv");
    txtName_ = FindIn<tf::Text>(go, "txtName");
    txtSkill_ = FindIn<tf::Text>(go, "txtSkill");
    if (go != nullptr) {
        lock_ = go->Find("Portrait/Lock");
        levelUp_.Find(go->Find("btnLevelUp"), go->Find("Max"));
    }
    // This must follow levelUp_.Find, which looks up the button. The listener holds a reference to
    // this view, so the view must not move in memory; both windows keep theirs in a unique_ptr.
    ForwardTaps(levelUp_.button, *this, &CEOView::onLevelUp);
}

void CEOView::SetData(CEOInfo* info) {
    info_ = info;
    if (info == nullptr || info->refCEO == nullptr) {
        ui_controls::Show(go_, false);
        return;
    }
    ui_controls::Show(go_, true);
    // The portrait depends on the manager alone, so it is set here and not in Refresh.
    if (icon_ != nullptr && icon_->sprite() != info->GetCEOIcon()) {
        icon_->SetSprite(info->GetCEOIcon());
    }
    Refresh();
}

void CEOView::Refresh() {
    if (info_ == nullptr || info_->refCEO == nullptr) {
        return;
    }
    shown_.name = info_->GetName();
    UIUtil::SetText(txtName_, shown_.name);
    shown_.lvText = std::to_string(info_->Lv());
    UIUtil::SetTextFormat(txtLv_, "Lv {0}", {shown_.lvText});
    shown_.skillText = ceo_texts::SkillText(*info_);
    ui_controls::SetText(txtSkill_, shown_.skillText);
    shown_.locked = info_->Lv() <= 0;
    ui_controls::Show(lock_, shown_.locked);
    shown_.max = info_->IsMax();
    // At level 0 the row is locked, and at the top level `max` takes over; the button shows only
    // in between.
    shown_.levelUp = !shown_.locked && !shown_.max;
    shown_.affordable = info_->CanUpgrade();
    shown_.costText = ToolMgr::Instance().ACNum(info_->GetCost(), false, 3);
    levelUp_.Refresh(shown_.levelUp, shown_.max, shown_.costText, shown_.affordable);
}

}  // namespace game
