#pragma once

#include "core/base/taco_base.h"

#include <string>

namespace zanto {

// One row of the carne list: bought, on offer or locked.
class CarneButtonData : public TacoBase {
public:
    void Upgrade();

    void PurchasedCarne();
    void UnlockedCarne();
    void LockCarne();
    void UpdateInfo();
    // The first carne has nothing to sell, so its row tells of one of the carnes reached.
    void SetFlavorText();

    int m_CarneID = 0;
    Image* m_QuestionMark = nullptr;
    Image* m_CarneImage = nullptr;
    Image* m_Holder = nullptr;
    Image* m_Lock = nullptr;
    Image* m_Btn_BG = nullptr;
    Image* m_MaxLevelIcon = nullptr;
    Label* m_Header_Btn = nullptr;
    Label* m_Content_Btn = nullptr;
    Label* m_Description = nullptr;
    Button* m_Btn = nullptr;

    Sprite m_BoughtCard, m_OfferCard, m_LockedCard;

private:
    void ShowFrame(Sprite card, bool locked);
    void Describe();
    void ShowPrice(const char* caption, int face);
    void HideButton();

    std::string m_StrLine1;
    std::string m_StrLine2;
    std::string m_StrLine3;
};

} // namespace zanto
