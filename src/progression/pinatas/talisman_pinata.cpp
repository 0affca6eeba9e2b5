/*
 * Runs the cooldown of a button that starts a series of piñatas. FakeStart restores the ticks left
 * from the save, ToCooldown begins a new wait, and OnTick counts it down and saves each step, so
 * the wait outlives the session. OnClick itself sets no cooldown.
 */
#include "progression/pinatas/talisman_pinata.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/counters/screen_counter.h"
#include "economy/sky/manager_fx.h"
#include "progression/pinatas/pinata_manager.h"

namespace zanto {

void TalismanPinata::FakeStart()
{
    if (!GameData::Instance->m_TalismanPinataActivated)
        return;
    // With a maximum of 300, a saved 500 counts as 300, and 100 ticks offline leave 200; a longer
    // absence ends at 0.
    const int saved = std::clamp(SaveDataManager::Instance->GetTalismanPinataCooldown(), 0, m_MaxCooldownTicks);
    m_CooldownTicks = std::max(saved - TimeManager::Instance->m_OfflineTicks, 0);
    ShowState();
}

void TalismanPinata::SaveCooldown() const
{
    if (GameData::Instance->m_TalismanPinataActivated)
        SaveDataManager::Instance->SaveTalismanPinataCooldown(m_CooldownTicks);
}

void TalismanPinata::OnClick()
{
    PinataManager::Instance->StartMultiPinatas(m_Multipinatas);
    ManagerFX::Instance->Celebrate(SpecialFX::PINATA_TIME);
}

void TalismanPinata::ToCooldown()
{
    // A cooldown already running is kept, so a second call doesn't start the wait afresh.
    if (m_CooldownTicks <= 0) {
        m_CooldownTicks = m_MaxCooldownTicks;
        SaveDataManager::Instance->SaveTalismanPinataCooldown(m_CooldownTicks);
    }
    ShowState();
}

void TalismanPinata::OnTick()
{
    if (m_CooldownTicks <= 0)
        return;
    SaveDataManager::Instance->SaveTalismanPinataCooldown(--m_CooldownTicks);
    ShowState();
}

void TalismanPinata::ShowState()
{
    // While piñatas are pending, the counter is showing how many.
    if (SaveDataManager::Instance->GetMultiPinataPending() > 0)
        return;
    if (m_CooldownTicks > 0) {
        m_Counter->OnStartCooldown(InlineGraphID::COUNTDOWN);
        m_Counter->UpdateValue(m_CooldownTicks, UnitType::SECONDS);
    } else {
        m_Counter->ShowButton(InlineGraphID::PINATA_1);
    }
}

} // namespace zanto
