#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class RefCEO;
class RefCEOSkill;

// One manager: hired at level 1, levelled to 5 with diamonds; each skill grows with the level.
class CEOInfo {
  public:
    static constexpr std::string_view CEO_LV_KEY = "CEOLv_";
    static constexpr int MaxLevel = 5;

    explicit CEOInfo(const RefCEO& row);

    int Lv() const { return m_lv; }
    void SetLv(int level);
    double GetCost() const;
    bool CanUpgrade() const;
    bool IsMax() const { return m_lv > 4; }
    void Upgrade(bool free);
    float GetSkillAddition(const RefCEOSkill& skill) const;
    const std::string& GetName() const;
    const std::string& GetCEOIcon() const;
    void Reset() { SetLv(0); }

    const RefCEO* refCEO = nullptr;
    std::vector<const RefCEOSkill*> skillList;

  private:
    std::string Key() const;
    int m_lv = 0;
};

}  // namespace game
