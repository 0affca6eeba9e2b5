// Conductor's debug aids, for the buttons of the debug panel.
#include "core/lifecycle/conductor.h"

#include "core/state/game_data.h"
#include "engine/scene.h"
#include "platform/prefs.h"
#include "progression/events/event_manager.h"

namespace zanto {

void Conductor::DeletePrefs()
{
    platform::Prefs().DeleteAll();
}

void Conductor::HardReset()
{
    DeletePrefs();
    Scene::Reload();
}

void Conductor::NoTacos()
{
    GameData::Instance->m_TacosAmount = 0;
}

void Conductor::NoCoins()
{
    GameData::Instance->m_PremiumCoinAmout = 0;
}

void Conductor::MoarCoins()
{
    GameData::Instance->DebugAddPremiumCoins(10);
}

// Four rolls, each of which doubles the balance.
void Conductor::MoarTacos()
{
    GameData& game = *GameData::Instance;
    game.AddSlideTacos(game.m_TacosAmount + 1, true);
    for (int roll = 0; roll < 3; ++roll)
        game.AddSlideTacos(game.m_TacosAmount, true);
}

void Conductor::EventNow()
{
    EventManager::Instance->m_RemainingCountTime = 6;
}

void Conductor::MoarStars()
{
    GameData::Instance->AddMedals(1000);
}

} // namespace zanto
