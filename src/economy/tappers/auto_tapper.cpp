/*
 * Runs the auto tapper's two countdowns, a spell that earns tacos on each tick and the cooldown
 * after it. OnClick fills m_ActiveTicks, OnTick counts it down, and at 0 ToCooldown fills
 * m_CooldownTicks; when that is used up the button comes back. Each tick saves the counter it
 * changes, so FakeStart can take up either countdown again.
 */
#include "economy/tappers/auto_tapper.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/counters/screen_counter.h"
#include "economy/roll/taco_manager.h"
#include "economy/sky/manager_fx.h"
#include "economy/tappers/free_taco_tapper.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {

// The cooldown runs on while the game is closed, but the active time is kept for the player's return.
void AutoTapper::FakeStart(int startingTicks)
{
    if (!GameData::Instance->m_AutoTapActivated)
        return;

    SaveDataManager& save = *SaveDataManager::Instance;
    const int savedCooldown = std::clamp(save.GetAutoTapCooldown(), 0, m_MaxCooldownTicks);
    // A saved 200 with 50 ticks away leaves 150 and the cooldown resumes; with 250 away it is
    // over, and the active time is looked at next.
    m_CooldownTicks = std::max(savedCooldown - TimeManager::Instance->m_OfflineTicks, 0);
    if (m_CooldownTicks > 0)
        return ToCooldown();

    save.SaveAutoTapCooldown(0);
    m_ActiveTicks = startingTicks != 0 ? startingTicks : save.GetAutoTapTicks();
    if (m_ActiveTicks > 0)
        return ShowRunning();
    m_Counter->ShowButton(InlineGraphID::TAPPER_4);
    FreeTacoTapper::Instance->Initialize(false);
}

void AutoTapper::SaveCooldown() const
{
    if (GameData::Instance->m_AutoTapActivated)
        SaveDataManager::Instance->SaveAutoTapCooldown(m_CooldownTicks);
}

void AutoTapper::OnClick()
{
    m_ActiveTicks = m_MaxActiveTicks;
    SaveDataManager::Instance->SaveAutoTapTicks(m_ActiveTicks);
    ShowRunning();
    ManagerFX::Instance->Celebrate(SpecialFX::AUTO_TAPPER);
}

void AutoTapper::OnTick()
{
    if (m_ActiveTicks > 0) {
        SaveDataManager::Instance->SaveAutoTapTicks(--m_ActiveTicks);
        if (m_ActiveTicks == 0)
            ToCooldown();
        else
            m_Counter->UpdateValue(m_ActiveTicks, UnitType::SECONDS);
        // The tick that ends the spell pays too, as this follows the switch to cooldown.
        GiveTacos();
    } else if (m_CooldownTicks > 0) {
        SaveDataManager::Instance->SaveAutoTapCooldown(--m_CooldownTicks);
        if (m_CooldownTicks == 0)
            m_Counter->ShowButton(InlineGraphID::TAPPER_4);
        else
            m_Counter->UpdateValue(m_CooldownTicks, UnitType::SECONDS);
    }
}

void AutoTapper::GiveTacos()
{
    // True when the taco is on display with no menu or pop-up open. The tacos are handed over
    // either way: a slide production of 5 at 12 taps a second makes 60 for the tick.
    const bool inSight = UIDisplayController::Instance->IsTacoDisplayed() && !GameData::Instance->m_MenuDisplayed
        && !PopUpManager::Instance->IsPopupActive();
    GameData::Instance->AddTacos(TacoManager::Instance->GetSlideBaseProduction() * m_TapsPerSecond, inSight);
}

void AutoTapper::ToCooldown()
{
    // A restored cooldown is above 0 and is kept; one that follows a spell finds 0 here and gets
    // the full length.
    if (m_CooldownTicks <= 0) {
        m_CooldownTicks = m_MaxCooldownTicks;
        SaveDataManager::Instance->SaveAutoTapCooldown(m_CooldownTicks);
    }
    m_Counter->OnStartCooldown(InlineGraphID::COUNTDOWN);
    m_Counter->UpdateValue(m_CooldownTicks, UnitType::SECONDS);
}

void AutoTapper::ShowRunning()
{
    m_Counter->Show(true, InlineGraphID::TAPPER_4);
    m_Counter->UpdateValue(m_ActiveTicks, UnitType::SECONDS);
}

} // namespace zanto
