// Conductor's debug aids, for the buttons of the debug panel.
#include "core/lifecycle/conductor.h"

#include "core/state/game_data.h"
#include "engine/scene.h"
#include "platform/prefs.h"
#include "progression/events/event_manager.h"

#include <limits>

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

// Four rolls, each of which doubles the balance. The amounts are single-precision figures; one beyond that range is
// infinite, which the booking caps.
void Conductor::MoarTacos()
{
    const auto single = [](double amount) {
        return amount > std::numeric_limits<float>::max() ? std::numeric_limits<double>::infinity()
                                                          : static_cast<double>(static_cast<float>(amount));
    };
    GameData& game = *GameData::Instance;
    game.AddSlideTacos(single(game.m_TacosAmount + 1), true);
    for (int roll = 0; roll < 3; ++roll)
        game.AddSlideTacos(single(game.m_TacosAmount), true);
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
