/*
 * Keeps the minimap in step with the strip of restaurants and with the state of the city. Clicks
 * and arrows set the strip's goal, and UpdateMapIcons then derives the selection, the bar, the
 * frames and the icons from it, so it must run after each change of goal.
 */
#include "economy/city/ui_map_manager.h"

#include "economy/city/city_builder.h"
#include "economy/city/map_button_data.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/drops/taco_drop_manager.h"
#include "engine/engine.h"
#include "ui/overlays/taco_legacy_anim_controller.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// The count decides first, so m_ForSale matters only for restaurants not yet owned.
MapIconStatus StatusOf(const Restaurant& restaurant)
{
    if (restaurant.m_ID < CityBuilder::Instance->m_RestaurantCount)
        return restaurant.m_IsAwake ? MapIconStatus::AWAKE : MapIconStatus::SLEEP;
    return restaurant.m_ForSale ? MapIconStatus::FORSALE : MapIconStatus::UNKNOWN;
}

} // namespace

// Showing and hiding

void UIMapManager::OpeningOverlay()
{
    ShowCanvas(m_OverlayCanvas, m_GraphRay, true);
    TryShowMap(true);
    UpdateMapIcons();
}

void UIMapManager::ClosingOverlay(bool /*tryPlayParticles*/)
{
    m_GraphRay->SetEnabled(false);
    TryShowMap(false);
    m_OverlayCanvas->SetEnabled(false);
    UpdateMapIcons();
}

void UIMapManager::TryShowMap(bool show)
{
    if (m_MapPermission && UIDisplayController::Instance->IsCityDisplayed())
        ShowMap(show);
}

void UIMapManager::ShowMap(bool show)
{
    m_MapAnimator->Play(show ? AnimID::OverlayDown : AnimID::OverlayUp);
}

// Icons

void UIMapManager::UpdateMapIcons()
{
    const bool onTacoScreen = UIDisplayController::Instance->IsTacoDisplayed();
    // The taco screen selects 0, while the drops below get -1 there.
    m_IconSelected = onTacoScreen ? 0 : m_CityCenterOnChild->m_GoalIndex;
    if (InRange(m_Points, m_IconSelected))
        m_Bar->SetValue(m_Points[m_IconSelected]);
    UpdateHighlightFrames(m_IconSelected);
    TacoDropManager::Instance->DisplayCanvas(onTacoScreen ? -1 : m_IconSelected);

    CityBuilder& city = *CityBuilder::Instance;
    for (const Restaurant* restaurant : city.m_RestaurantRefs)
        ChangeIconStatus(restaurant->m_ID, StatusOf(*restaurant));
    // A hidden panel is not kept up to date, and the next tick may be a second away.
    if (InRange(city.Owned(), m_IconSelected)) {
        city.At(m_IconSelected).m_Controller->UpdateInfo(false);
        city.UpdateUpgradeArrows();
    }
}

void UIMapManager::ChangeIconStatus(int id, MapIconStatus status)
{
    if (InRange(m_ButtonsData, id))
        m_ButtonsData[id]->ShowStatus(status);
}

void UIMapManager::UpdateHighlightFrames(int indexToShow)
{
    // An index without an icon simply turns all the frames off.
    for (MapButtonData* icon : m_ButtonsData)
        icon->m_Highlight->SetEnabled(icon->m_ID == indexToShow);
}

void UIMapManager::UpdateMapButtons(int restaurantsOwned)
{
    m_SliderContent->SetSize(
        {static_cast<float>(restaurantsOwned * m_DistanceBetweenElements), m_SliderContent->Size().y});
}

void UIMapManager::OnFrame(float /*dt*/)
{
    // Recalculates only when the width changes, as comparing is cheaper than filling the points
    // each frame.
    if (m_ScreenReference->Size().x != m_OldReferenceWidth)
        CalcPoints(RESTSIZE + 1);
}

// The bar rests at either end for the icons that cannot be centred, and moves one step an icon in between.
void UIMapManager::CalcPoints(int steps)
{
    // Take 31 steps, a half of 2.3 icons and no bar offset. The edge is 2, the span 26.4 and the
    // increment 1 / 26.4. Icons 0 and 1 rest at 0, icon 2 starts at 0.2 increments, or 0.008, icon
    // 28 reaches 26.2 increments, or 0.992, and icons 29 and 30 keep the 1 they were filled with.
    m_OldReferenceWidth = m_ScreenReference->Size().x;
    const float barOffset = m_BarOffsetRatio * m_OldReferenceWidth / m_BaseScreenReference;
    const float visibleWidth = m_OldReferenceWidth + m_MapAreaReference->GetPlace().size.x;
    const float half = visibleWidth / static_cast<float>(2 * m_StepWidth);
    const int edge = static_cast<int>(std::lround(half));
    const float span = static_cast<float>(steps) - 2 * half;
    const float increment = 1 / span;
    const float cut = half - std::floor(half);
    const float first =
        cut > 0.5f ? increment * (1.5f - cut) : increment * (span - std::floor(span)) * 0.5f - barOffset;

    m_Points.assign(steps, 1);
    for (int i = 0; i < steps - edge; ++i)
        m_Points[i] = i < edge ? 0 : first + static_cast<float>(i - edge) * increment;
}

// Moving the strip

void UIMapManager::VisitRestaurant(int restaurant)
{
    // The index is not checked here, unlike in MapButtonPressed.
    m_CityCenterOnChild->LockAndGoTo(restaurant);
    UIDisplayController::Instance->DisplayCity(false);
}

void UIMapManager::MapButtonPressed(int idx)
{
    // An index equal to the count is allowed, as that restaurant is for sale: with 4 owned, 4
    // passes and 5 does not.
    if (idx < 0 || idx >= RESTSIZE || idx > CityBuilder::Instance->m_RestaurantCount)
        return;
    m_CityCenterOnChild->LockAndGoTo(idx);
    UpdateMapIcons();
}

void UIMapManager::GoToAdjacentRest(int side)
{
    if (!m_CityCenterOnChild->m_LockMovement)
        MapButtonPressed(m_CityCenterOnChild->GoToAdjacentRestaurant(side));
}

void UIMapManager::GoToForSaleRestaurant()
{
    // With every restaurant owned the count equals RESTSIZE, and the range test in
    // MapButtonPressed makes this do nothing.
    MapButtonPressed(CityBuilder::Instance->m_RestaurantCount);
}

} // namespace zanto
