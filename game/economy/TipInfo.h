#pragma once

#include <string>
#include <string_view>

namespace game {

enum class TipType : int { Guide = 0, Gift = 1 };

// One tip the HUD's tip panel can show: a gift (cash, treasure, tree) or a guide to a feature.
class TipInfo {
  public:
    explicit TipInfo(TipType type) : tipType(type) {}
    virtual ~TipInfo() = default;

    virtual void Use() { canUse = false; }
    virtual void Recycle() { canUse = true; }
    virtual void m_Update(float) {}
    virtual void Reset() { canUse = true; }
    virtual std::string_view GetIconStr(bool, int) const { return "tip!03"; }
    virtual bool IsCanReset() const { return false; }
    virtual bool IsShowTip() const { return canUse; }
    virtual void Click() {}

    static std::string GetSaveKey(const std::string& key, int id);

    TipType tipType;
    bool canUse = true;
};

}  // namespace game
