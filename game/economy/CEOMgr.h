#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace game {

class CEOInfo;

// The managers: hiring (the first hire is free and always the first manager), levelling, and
// the skill values summed per kind that the stations and offline earnings read.
class CEOMgr : public Singleton<CEOMgr> {
  public:
    static constexpr std::string_view HIRE_CEO_COUNT_KEY = "HireCEOCount";

    CEOMgr();
    ~CEOMgr();

    void Init();
    void Clear();
    float GetTypeAddition(CEOSkillType type) const;
    double GetHireCost(int buidingID) const;
    bool CanHire(int buidingID) const;
    bool HasCEOLock() const;
    void RandomHire(bool fix);
    CEOInfo* GetInfo(int index) const;
    bool CanUnlockOrUpgrade() const;
    void Reset();
    void RefreshAddition();
    const std::vector<std::unique_ptr<CEOInfo>>& Infos() const { return infoList; }

    int HireCount() const { return m_hireCount; }
    void SetHireCount(int count);

  private:
    void OnCEOUpgrade(MsgArgs args);

    int m_hireCount = 0;
    std::vector<std::unique_ptr<CEOInfo>> infoList;
    std::map<CEOSkillType, float> additionDic;
};

}  // namespace game
