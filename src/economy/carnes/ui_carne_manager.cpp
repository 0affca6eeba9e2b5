/*
 * Runs the carne list: it turns a tap on a row into a purchase, redraws rows and totals, and
 * slides the overlay in and out. Upgrade asks CarneManager to buy, then plays the effects, moves
 * the offer on if the carne is new, and refreshes through UpdateHighlightFrames and LoadCarneData.
 * m_UpgradingCarne blocks purchases until LoadCarneData has finished a refresh. Opening and
 * closing each start a delayed routine, which checks on waking whether it still applies.
 */
#include "economy/carnes/ui_carne_manager.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "economy/carnes/carne_button_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/roll/taco_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/cloud/game_save_manager.h"
#include "ui/overlays/taco_legacy_anim_controller.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_center_on_child_vert.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr int LastCarne = TacoBase::MAXCARNES - 1;
constexpr float CenteringDelay = 0.25f;

std::string Caption(std::string_view key)
{
    return LanguageData::GetLanguage(TacoBase::STR_LABEL, key);
}

// A roll pays fractions of a taco, and the list adds its rows up to its total: rounded to whole tacos, three rows of
// 1.0, 2.7 and 4.7 would read 1, 3 and 5 over a total of 8. Small yields keep their tenths, so that they add up.
std::string PerRoll(double amount)
{
    // From 99.95 on, one decimal would round up to 100.0, so whole numbers take over there: 99.94
    // still reads 99.9. Zero also skips the decimals.
    constexpr double WholeFrom = 99.95;
    return amount > 0 && amount < WholeFrom ? fmt::format("{:.1f}", amount) : TacoBase::To4DFormat(amount);
}

} // namespace

void UICarneManager::Initialize()
{
    // The levels must be loaded first, because the carne on offer is found from them.
    CarneManager::Instance->Initialize();
    m_CarnesUnlocked = CarneManager::Instance->GetLastUnlockedCarne();
    m_Initialized = true;
}

void UICarneManager::UpdateCarneIcons()
{
    // Purchases stay blocked during the redraw; LoadCarneData lifts the block at its end.
    m_UpgradingCarne = true;
    UpdateHighlightFrames();
    LoadCarneData();
}

void UICarneManager::UpdateHighlightFrames()
{
    for (CarneButtonData* row : m_ButtonsData) {
        // The first row shows the carne that its story tells of.
        if (row->m_CarneID != 0)
            row->m_CarneImage->sprite = SpriteResources::Instance->m_Carnes[row->m_CarneID];
        // With m_CarnesUnlocked at 3, rows 0 to 2 are bought, row 3 is on offer and the rest are
        // locked. Once it equals MAXCARNES, no row is on offer.
        if (row->m_CarneID < m_CarnesUnlocked)
            row->PurchasedCarne();
        else if (row->m_CarneID == m_CarnesUnlocked)
            row->UnlockedCarne();
        else
            row->LockCarne();
    }
}

void UICarneManager::LoadCarneData()
{
    // Sun power is shown only after at least one reset; before that the total stands alone.
    if (GameData::Instance->m_GameResets < 1)
        HideSunPower();
    else
        ShowSunPower();

    const std::string total = PerRoll(CarneManager::Instance->GetCarnesProduction());
    m_Title_TotalTPD->SetText(Caption("total_tpd"));
    m_TotalTPD->SetText(WithIcon(InlineGraphID::SUNTACO, total, DorvoColor::CREAM));
    m_UpgradingCarne = false;
}

void UICarneManager::ShowSunPower()
{
    const CarneManager& carnes = *CarneManager::Instance;
    // The header carries the yield with sun power, while m_TotalTPD shows the plain sum: a sum of
    // 200 with a sun power of 0.5 puts 300 here.
    m_Header_TPD->SetText(Caption("tpd") + " "
                          + GetBracesFormat(InlineGraphID::SUNTACO, PerRoll(carnes.GetSwipeProduction())));
    m_Title_SunPower->SetText(Caption("sun_power"));
    m_SunPower->SetText(GetInlineStr(InlineGraphID::SUNBONUS) + ToPercent(carnes.GetSunPower()));
}

// The total, with its labels inside its holder, takes the middle.
void UICarneManager::HideSunPower()
{
    m_Header_TPD->SetText(Caption("tpd"));
    m_Title_SunPower->SetText("");
    m_SunPower->SetText("");
    m_SunPower_Holder->SetEnabled(false);
    m_TPD_Holder->SetX(0);
}

void UICarneManager::Upgrade(int carne)
{
    // Drops a tap that arrives during a purchase or refresh, and also those before the first
    // LoadCarneData, as the flag starts out true.
    if (m_UpgradingCarne)
        return;
    m_UpgradingCarne = true;

    bool newlyAcquired = false;
    if (!CarneManager::Instance->TryUpgradeCarne(carne, newlyAcquired)) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Tacos);
        // This path never reaches LoadCarneData, so the flag is lowered here; otherwise one
        // purchase that could not be paid would block all later ones.
        m_UpgradingCarne = false;
        return;
    }

    // Rows are looked up by carne number, so m_ButtonsData must hold them in the order of their
    // carnes, starting at 0.
    m_UpgradeParticles->GetNode().SetWorldPosition(m_ButtonsData[carne]->m_CarneImage->GetNode().WorldPosition());
    m_UpgradeParticles->Play();
    AudioManager::Instance->PlaySFXFromGroup(SFXGroups::RestaurantLevelUp);
    // Remembered until the overlay closes, when SyncOverlayAnimations may celebrate it and then
    // clears it.
    M_CarneWasUpgraded = true;
    // Has to come before the rows are redrawn, since it moves m_CarnesUnlocked, which decides the
    // look of each row.
    if (newlyAcquired)
        AdoptNewCarne();
    UpdateHighlightFrames();
    LoadCarneData();
}

void UICarneManager::AdoptNewCarne()
{
    // The new carne is taken to be the one that was on offer, so its number is read before
    // m_CarnesUnlocked moves on.
    const int bought = m_CarnesUnlocked;
    TacoManager::Instance->UseANewMeat(bought);
    m_CarnesUnlocked = CarneManager::Instance->GetLastUnlockedCarne();
    // After the last purchase m_CarnesUnlocked is MAXCARNES, which has no row, so the list stays
    // on the last carne.
    m_CenterOnChild->LockAndGoTo(std::min(m_CarnesUnlocked, LastCarne));
    if (bought == LastCarne)
        ReportLastRecipe();

    AnalyticsService::Instance()->LogEvent(
        "CARNE_PURCHASED",
        {{AnalyticParam::CARNE_ID, std::to_string(bought)},
         {AnalyticParam::GAME_TIME, TimeManager::Instance->GetPlayedTime()},
         {AnalyticParam::RESETS, ToAnalyticInterval(GameData::Instance->m_GameResets, 5)}});
}

void UICarneManager::ReportLastRecipe() const
{
    // The two feats are judged apart, so one purchase can earn both: no swipes since the reset,
    // and no restaurant owned.
    if (GameData::Instance->m_SwipesThisReset <= 0) {
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::LAST_RECIPE_LESS_TACOS, 0);
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::LOOK_MA_NO_HANDS);
    }
    if (CityBuilder::Instance->m_RestaurantCount == 0) {
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::LAST_RECIPE_NO_RESTAURANT, 0);
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::ANTI_CAPITALISM);
    }
}

void UICarneManager::OpeningOverlay()
{
    ResetOverlaySlider();
    SyncOverlayAnimations(true, false);
    EnableAll(m_OverlayCanvases, true);
    EnableAll(m_GraphRays, true);
    m_OverlayDisplayed = true;
    m_SliderCamera->SetEnabled(true);
    UIOverlayManager::Instance->TurnOnBG(OverlayID::Carne);
    m_ButtonsData.front()->SetFlavorText();
}

void UICarneManager::OverlayUpAnimFinished()
{
    // Waits for the end of the upward slide, so the taco camera is still on while the list moves.
    // SyncOverlayAnimations decides on it again when the list goes down.
    UIDisplayController::Instance->m_Taco3DCamera->SetEnabled(false);
}

void UICarneManager::ClosingOverlay(bool tryPlayParticles)
{
    ResetOverlaySlider();
    SyncOverlayAnimations(false, tryPlayParticles);
    // The raycasters go at once, so the list takes no taps through them while it slides away; the
    // canvases stay on until TryHideOverlay.
    EnableAll(m_GraphRays, false);
    // Must be false before the routine's wait ends, or TryHideOverlay would take the list for
    // reopened and leave it on.
    m_OverlayDisplayed = false;
    Start(TryHideOverlay());
}

void UICarneManager::ResetOverlaySlider()
{
    m_SliderMovilCanvasRect->SetPosition({0, m_SliderInitialPosY});
}

void UICarneManager::SyncOverlayAnimations(bool up, bool tryDisplayParticle)
{
    if (up) {
        m_SliderAnimator->Play(AnimID::OverlayUp);
        // The key is raised for each opening, which makes any centering still waiting from an
        // earlier one out of date.
        Start(CenterToCarne(std::min(m_CarnesUnlocked, LastCarne), ++m_CurKey));
        return;
    }

    if (M_CarneWasUpgraded && tryDisplayParticle) {
        m_TacoUpgradeParticles->Play();
        AudioManager::Instance->PlaySFXSpecific(SFXID::RestaurantLevelUpFX0);
    }
    M_CarneWasUpgraded = false;
    m_CenterOnChild->StopLookAndGoTo();
    // A banner can open the list over the city, where the plate has no business.
    UIDisplayController& display = *UIDisplayController::Instance;
    display.m_Taco3DCamera->SetEnabled(display.IsTacoDisplayed());
    m_SliderAnimator->Play(AnimID::OverlayDown);
}

Routine UICarneManager::CenterToCarne(int carne, std::uint8_t key)
{
    co_await Seconds(CenteringDelay);
    // If the list opens twice within the delay, with keys 1 and 2, the first routine finds 2 here
    // and does nothing.
    if (key == m_CurKey)
        m_CenterOnChild->LockAndGoTo(carne);
}

Routine UICarneManager::TryHideOverlay()
{
    co_await Seconds(UIOverlayManager::Instance->m_overlayDelay);
    // The list was opened again during the wait, so its canvases, camera and background must stay
    // on.
    if (m_OverlayDisplayed)
        co_return;
    EnableAll(m_OverlayCanvases, false);
    m_SliderCamera->SetEnabled(false);
    UIOverlayManager::Instance->TurnOffBG(OverlayID::Carne);
}

void UICarneManager::EnableScroll(bool enable)
{
    m_CenterOnChild->m_ScrollDependent->SetEnabled(enable);
}

std::string UICarneManager::GetCarneLevelStr(int carne) const
{
    const int level = CarneManager::Instance->GetCarneLevel(carne);
    return level > 0 ? GetInlineStr(InlineGraphID::LEVEL) + std::to_string(level) : "";
}

std::string UICarneManager::GetCarneCurTPDStr(int carne) const
{
    const CarneManager& carnes = *CarneManager::Instance;
    // A carne not yet owned is shown with what level 1 would yield, instead of 0.
    const double production = carnes.GetProductionAtLv(carne, std::max(carnes.GetCarneLevel(carne), 1));
    return Caption("tpd:") + " " + GetInlineStr(InlineGraphID::TACO) + PerRoll(production);
}

std::string UICarneManager::GetCarneNextTPDStr(int carne) const
{
    const CarneManager& carnes = *CarneManager::Instance;
    const int level = carnes.GetCarneLevel(carne);
    // Without a level, the current line already tells what buying yields, and at the maximum there
    // is no next level.
    if (level == 0 || level >= MAXCARNELEVEL)
        return "";
    return Caption("next_lv") + ": "
        + GetStringColorized("+" + PerRoll(carnes.GetProductionPerLv(carne)), DorvoColor::GREENPASTEL);
}

} // namespace zanto
