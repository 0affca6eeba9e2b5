/*
 * Fits the panels to a long screen by adding fixed offsets to their current sizes and positions.
 * AdaptForLongScreens checks the switch and the screen's ratio and then runs the main steps, which
 * check neither. Because the offsets add up, a second run would shift and narrow the panels again.
 */
#include "ui/layout/ui_ls_adapt_manager.h"

#include "economy/counters/ui_purple_manager.h"
#include "engine/engine.h"
#include "services/store/ui_store_manager.h"

namespace zanto {
namespace {

void Resize(Node* panel, Vec2 by)
{
    if (panel)
        panel->SetSize(panel->Size() + by);
}

void Shift(Node* panel, Vec2 by)
{
    if (panel)
        panel->SetPosition(panel->Position() + by);
}

// Callers pass a positive amount, here and in Drop; the sign is applied inside.
void Narrow(Node* panel, float by)
{
    Resize(panel, {-by, 0});
}

void Drop(Node* panel, float by)
{
    Shift(panel, {0, -by});
}

} // namespace

float UILSAdaptManager::ResolutionFactor() const
{
    return Screen::DisplayRatio();
}

void UILSAdaptManager::AdaptForLongScreens()
{
    if (!m_MakeLS_Adaptation)
        return;
    // A ratio of 0.46 is below the default 0.5625 and counts as long; exactly 0.5625 does not.
    m_IsLongScreen = CheckForLongScreen();
    if (!m_IsLongScreen)
        return;
    UIPurpleManager::Instance->AdaptForLS();
    AdaptCarnesUI();
    AdaptStore();
    AdaptInventoryLG();
    AdaptSpaceUI();
    AdaptAchievementsAlert();
}

void UILSAdaptManager::AdaptCarnesUI()
{
    Shift(m_BtnCarnesGroup, {-m_CarnesBtnXOffset, 0});
    Narrow(m_CarnesGroup, m_CarnesGXOffset);
}

void UILSAdaptManager::AdaptStore()
{
    Narrow(m_BoostGroup, m_StoreGXOffset);
    Narrow(m_StorePermGroup, m_StoreGXOffset);
    Narrow(m_BtnPrestigeBarrelGroup, m_BarrelGXOffset);
    Narrow(m_BarrelGroup, m_BarrelGXOffset);
    // By default the group loses 40 in width and gains 160 in height, and the description drops by
    // the same 160.
    Resize(m_PrestigeUIGroup, {-m_PrestigeGXOffset, m_PrestigeDescGYOffset});
    if (m_PrestigeDescGroup) {
        Drop(m_PrestigeDescGroup, m_PrestigeDescGYOffset);
        UIStoreManager::Instance->MakeLSAdaptation(m_PrestigeDescGYOffset);
    }
}

void UILSAdaptManager::AdaptInventoryLG()
{
    if (!m_InventoryLayouGroup)
        return;
    // Cells and gaps shrink by one factor, so the columns keep their proportions: at 0.9 a cell of
    // 100 with a gap of 10 becomes 90 and 9.
    m_InventoryLayouGroup->cellSize.x *= m_InventoryLGCellSizeMult;
    m_InventoryLayouGroup->spacing.x *= m_InventoryLGCellSizeMult;
    m_InventoryLayouGroup->Invalidate();
}

void UILSAdaptManager::AdaptSpaceUI()
{
    Narrow(m_SpaceBotGroup, m_SpaceBGXSizeOffset);
    Drop(m_SpaceTopGroup, m_SpaceGYOffset);
}

void UILSAdaptManager::AdaptAchievementsAlert()
{
    Narrow(m_AchievementAlertGroup, m_AchievementHolderXSizeOffset);
    Drop(m_AchievementAlertGroup, m_AchievementHolderYOffset);
}

void UILSAdaptManager::AdaptRestaurants()
{
    for (Node* panel : m_RestaurantInfoGroup)
        Narrow(panel, m_RestaurantInfoGXOffset);
}

void UILSAdaptManager::AdaptTacoUIBtns()
{
    for (Node* button : {m_BtnQuestRT, m_BtnStoreRT, m_BtnCarneRT}) {
        if (button)
            button->SetSize({m_LSBtnRTSize, m_LSBtnRTSize});
    }
    AdaptExtraBtns();
}

void UILSAdaptManager::AdaptExtraBtns()
{
    if (!m_ExtraBtns)
        return;
    // The size is set outright, so unlike the offsets it can be applied repeatedly.
    for (Button* button : m_ExtraBtns->GetAll<Button>())
        button->GetNode().SetSize({m_LSBtnRTSize, m_LSBtnRTSize});
}

} // namespace zanto
