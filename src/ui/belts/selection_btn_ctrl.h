#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

// A group of belt buttons of which at most one is selected. None can be pressed during an overlay transition.
class SelectionBtnCtrl : public Component {
public:
    void SetCurActiveBtn(int indx);
    void UnselectBtns() { SetCurActiveBtn(-1); }
    void SelectBtn(int indx, bool select);
    void DisableBtn(int indx, bool disable);
    void EnableBtns(bool enable);
    void OnTransition();
    bool IsBlocked(int indx) const { return Has(indx) && m_blockedBtns[indx]; }

    std::vector<Button*> m_Btns;
    std::vector<Image*> m_BtnIcons;
    std::vector<Image*> m_BtnBG;
    // The background that a button wears while blocked, where it is not the shared one. Empty entries, or none at all,
    // take the shared look.
    std::vector<Sprite> m_BtnBlockedBG;
    int m_activeIndx = -1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int Count() const { return static_cast<int>(m_Btns.size()); }
    bool Has(int indx) const { return indx >= 0 && indx < Count(); }
    void SetState(int indx, EnableState state);

    std::vector<bool> m_blockedBtns;
};

} // namespace zanto
