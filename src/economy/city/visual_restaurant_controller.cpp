/*
 * Follows one restaurant and passes its condition on to the sky, the figures, the map icon and the
 * block's panel. Control comes in two ways: the restaurant's state event runs ChangeState for the
 * time of day, while UpdateVisuals and UpdateInfo are called from outside to redraw the building
 * and the texts. BuildingKind is the common decision behind windows, sky and staff, so these agree
 * on which building stands there. The panel refreshes compare level and bonus with the last ones
 * written and leave unchanged texts alone.
 */
#include "economy/city/visual_restaurant_controller.h"

#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/block_data.h"
#include "economy/city/chef_controller.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "economy/sky/sky_controller.h"
#include "engine/engine.h"

namespace zanto {

void VisualRestaurantController::OnCreate()
{
    // Without either reference the state event is not subscribed, so ChangeState does not run by
    // itself for this block.
    if (!m_Restaurant || !m_SkyController) {
        Log::Warn("missing Restaurant or SkyController reference in {}", GetNode().Name());
        SetEnabled(false);
        return;
    }
    m_Restaurant->EV_StateChange.Add(this, [this](LandscapeState state) { ChangeState(state); });
}

void VisualRestaurantController::SetupLegacyWindow()
{
    // Safe to repeat: a window that is already listed is not added again. It goes into both lists
    // because ShowForSale switches off this controller's windows, while the sky controller works
    // from its own.
    if (!m_LegacyWindow || std::ranges::count(m_Windows, m_LegacyWindow) > 0)
        return;
    m_Windows.push_back(m_LegacyWindow);
    m_SkyController->m_Windows.push_back(m_LegacyWindow);
}

// The day only moves forwards, but morning and night can come at any time.
void VisualRestaurantController::ChangeState(LandscapeState state)
{
    // Morning and night skip the order test below, so a first EARLY is still carried out although
    // m_CurState starts as EARLY. They are also the two states that change the map icon.
    if (state == LandscapeState::EARLY || state == LandscapeState::NIGHT) {
        const MapIconStatus icon = state == LandscapeState::EARLY ? MapIconStatus::AWAKE : MapIconStatus::SLEEP;
        UIMapManager::Instance->ChangeIconStatus(m_Restaurant->m_ID, icon);
    } else if (state <= m_CurState || state > LandscapeState::LATE) {
        return;
    }
    m_CurState = state;
    m_SkyController->DoTransition(Index(state), BuildingKind());
}

// The building and its figures

int VisualRestaurantController::BuildingKind() const
{
    // A relic outranks prestige, so a prestiged restaurant with a relic counts as Skinned.
    if (m_Restaurant->HAS_RESTAURANT_RELIC())
        return SkyController::Skinned;
    return m_Restaurant->IS_PRESTIGE() ? SkyController::Prestiged : SkyController::Ordinary;
}

Sprite VisualRestaurantController::BuildingSprite() const
{
    // The order of the tests matters: an unbuilt restaurant shows its sale sprite whatever else it
    // has, then comes the relic, then prestige. Relic sprites are indexed by relic id, the others
    // by restaurant id. Legacy art replaces restaurant 0 alone, and a relic hides it too.
    const SpriteResources& sprites = *SpriteResources::Instance;
    const int id = m_Restaurant->m_ID;
    const bool legacy = id == 0 && GameData::Instance->m_IsLegacy;
    if (!m_Restaurant->IsBuilt())
        return legacy ? sprites.m_LegacyRestaurantForSale : sprites.m_ForSaleRestaurants[id];
    if (m_Restaurant->HAS_RESTAURANT_RELIC())
        return sprites.m_RelicRestaurants[m_Restaurant->GET_REST_RELIC_ID()];
    if (m_Restaurant->IS_PRESTIGE())
        return legacy ? sprites.m_LegacyRestaurantPrestige : sprites.m_PrestigeRestaurants[id];
    return legacy ? sprites.m_LegacyRestaurantNormal : sprites.m_SpriteRestaurants[id];
}

void VisualRestaurantController::UpdateVisuals()
{
    m_Image->sprite = BuildingSprite();
    // The size is taken from the sprite just set, so this has to follow the assignment.
    m_Image->SetNaturalSize();
    if (!m_Restaurant->IsBuilt()) {
        ShowForSale();
        return;
    }
    // Reached by built restaurants alone; for one on sale ShowForSale has put the windows out and
    // they must stay so.
    m_SkyController->EnableWindows(BuildingKind());
    DoSetActive(true, !m_Restaurant->m_IsAwake, false);
    if (m_Restaurant->m_IsAwake)
        WakeFigures();
    else
        SendFiguresToSleep();
}

void VisualRestaurantController::ShowForSale()
{
    for (const auto* windows : {&m_Windows, &m_PrestigeWindows}) {
        for (Image* window : *windows)
            window->SetEnabled(false);
    }
    SendFiguresToSleep();
    DoSetActive(false, false, true);

    // A price above zero is followed by the taco icon; a price of zero gives the translated word
    // for free instead.
    const double cost = CityBuilder::Instance->GetRestaurantCost(m_Restaurant->m_ID);
    m_BlockData->m_Cost->SetText(
        cost > 0 ? To4DFormat(cost) + GetInlineStr(InlineGraphID::TACO)
                 : GetStringColorized(LanguageData::GetLanguage("Button", "free"), DorvoColor::CREAM));
}

void VisualRestaurantController::SendFiguresToSleep()
{
    for (const auto* figures : {&m_ChefControllers, &m_ChefPrestigeControllers}) {
        for (ChefController* figure : *figures)
            figure->Sleep();
    }
}

void VisualRestaurantController::WakeFigures()
{
    // Both groups are handled on each call, because the kind of building may have changed since
    // the last one. With a Skinned building neither group is present, and both get SleepAll.
    const auto staff = [](const std::vector<ChefController*>& figures, bool present) {
        for (ChefController* figure : figures) {
            if (present)
                figure->WakeUp(false);
            else
                figure->SleepAll();
        }
    };
    staff(m_ChefControllers, BuildingKind() == SkyController::Ordinary);
    staff(m_ChefPrestigeControllers, BuildingKind() == SkyController::Prestiged);
}

// The panel

void VisualRestaurantController::DoSetActive(bool header, bool wakeUP, bool purchase)
{
    // The awake info shows when header and wakeUP differ. An open restaurant passes true, false
    // and gets it; a sleeping one passes true, true and gets the profit button instead; one for
    // sale passes false, false and gets neither.
    m_BlockData->DisplayHeaders(header);
    m_BlockData->DisplayAwakeInfo(header != wakeUP);
    m_BlockData->DisplayButtonProfits(wakeUP);
    m_BlockData->DisplayButtonPurchase(purchase);
    m_BlockData->DisplaySalsaIcons(!purchase);
    m_BlockData->DisplayRestEditButton(!purchase);
}

void VisualRestaurantController::UpdateInfo(bool updatedByTick)
{
    // A tick rewrites just the centred block and its direct neighbours: with 4 in the middle,
    // blocks 3, 4 and 5 are written and 6 is skipped. Calls from elsewhere write at any distance.
    if (!m_Restaurant->IsBuilt() || (updatedByTick && std::abs(CityBuilder::CentredIndex() - m_Restaurant->m_ID) > 1))
        return;
    const auto write = [](Label* label, InlineGraphID icon, const std::string& text, DorvoColor color) {
        label->SetText(WithIcon(icon, text, color));
    };
    if (m_Restaurant->m_IsAwake) {
        write(m_BlockData->m_CurWorkTime, InlineGraphID::OPENTIME, ToTimeFormat(m_Restaurant->m_RemainingTicks),
              DorvoColor::BLUESKY);
        write(m_BlockData->m_Earnings, InlineGraphID::EARNINGS, To4DFormat(m_Restaurant->m_TacoStorage),
              DorvoColor::CREAM);
    } else {
        write(m_BlockData->m_ButtonProfitsContent, InlineGraphID::TACO,
              To4DFormat(GameData::Instance->TacosReceived(m_Restaurant->GetStoragePayout())), DorvoColor::CREAM);
    }
    RefreshLevel();
    RefreshGlobalBonusPercentage();
    RefreshHappiness();
}

void VisualRestaurantController::RefreshLevel()
{
    if (m_Restaurant->m_RestaurantLevel == m_LastLevel)
        return;
    m_LastLevel = m_Restaurant->m_RestaurantLevel;
    m_BlockData->UpdateLevel(m_LastLevel);
}

void VisualRestaurantController::RefreshGlobalBonusPercentage()
{
    // The bonus is a share on top of the normal output, so 0.25 becomes a factor of 1.25 and is
    // drawn green, while no bonus gives 1 and white.
    m_CurBonus = CityBuilder::Instance->GetGlobalBonusForRestaurant(m_Restaurant->m_ID, true) + 1;
    if (m_CurBonus == m_LastBonus)
        return;
    m_LastBonus = m_CurBonus;
    m_BlockData->UpdateProductionPercentage(m_CurBonus, m_CurBonus > 1 ? DorvoColor::GREENPASTEL : DorvoColor::WHITE);
}

void VisualRestaurantController::RefreshHappiness()
{
    m_BlockData->UpdateHappiness(m_Restaurant->M_CurHappiness(), m_Restaurant->HappinessIcon());
}

} // namespace zanto
