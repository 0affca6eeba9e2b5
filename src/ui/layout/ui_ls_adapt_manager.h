#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// Adjusts a fixed list of panels, once per scene, when the screen is longer than 9:16. A panel that lays itself out
// for any height is simply left unset.
class UILSAdaptManager : public Component, public Single<UILSAdaptManager> {
public:
    void AdaptForLongScreens();
    float ResolutionFactor() const;
    bool CheckForLongScreen() const { return ResolutionFactor() < m_ScreenRefRatio; }

    // The steps of the adaptation.
    void AdaptCarnesUI();
    void AdaptStore();
    void AdaptInventoryLG();
    void AdaptSpaceUI();
    void AdaptAchievementsAlert();

    // Further adjustments for screens that ask for them.
    void AdaptRestaurants();
    void AdaptTacoUIBtns();
    void AdaptExtraBtns();

    bool m_MakeLS_Adaptation = false;
    float m_ScreenRefRatio = 0.5625f;
    bool m_IsLongScreen = false;

    Node* m_BtnCarnesGroup = nullptr;
    Node* m_CarnesGroup = nullptr;
    float m_CarnesBtnXOffset = 20;
    float m_CarnesGXOffset = 40;

    Node* m_BoostGroup = nullptr;
    Node* m_StorePermGroup = nullptr;
    float m_StoreGXOffset = 40;
    Node* m_BtnPrestigeBarrelGroup = nullptr;
    Node* m_BarrelGroup = nullptr;
    float m_BarrelGXOffset = 30;
    Node* m_PrestigeUIGroup = nullptr;
    Node* m_PrestigeDescGroup = nullptr;
    float m_PrestigeGXOffset = 40;
    float m_PrestigeDescGYOffset = 160;

    GridLayout* m_InventoryLayouGroup = nullptr;
    float m_InventoryLGCellSizeMult = 0.9f;

    Node* m_SpaceTopGroup = nullptr;
    Node* m_SpaceBotGroup = nullptr;
    float m_SpaceGYOffset = 15;
    float m_SpaceBGXSizeOffset = 30;

    Node* m_AchievementAlertGroup = nullptr;
    float m_AchievementHolderXSizeOffset = 30;
    float m_AchievementHolderYOffset = 30;

    std::vector<Node*> m_RestaurantInfoGroup;
    float m_RestaurantInfoGXOffset = 60;

    Node* m_BtnQuestRT = nullptr;
    Node* m_BtnStoreRT = nullptr;
    Node* m_BtnCarneRT = nullptr;
    Node* m_ExtraBtns = nullptr; // holds further buttons, at any depth
    float m_LSBtnRTSize = 28;
};

} // namespace zanto
