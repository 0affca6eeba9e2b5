// The managers that every feature needs, with the balance of the game as a whole.
#include "scene/core/core.h"

#include "core/lifecycle/conductor.h"
#include "core/save/save_data_manager.h"
#include "core/shared/signal_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "scene/build_scene.h"
#include "scene/kit/balance.h"
#include "scene/stage.h"

#include <algorithm>
#include <cmath>

namespace zanto::scene {
namespace {

void ReadBalance(GameData& game)
{
    const Table balance = Balance("game");

    const Table coins = balance.Sub("chili_coins");
    // Positive makes the balance check the number while it is read. The costs below are read
    // without such a check.
    game.m_MaxPremiumCoinPerDay = coins.Int("found_per_day", Positive);
    game.m_BonusPremiumCoinPerDay = coins.Int("found_per_day_with_cloner", Positive);
    game.m_RelicReleaseCost = coins.Int("release_relic");
    game.m_ResetQuestCost = coins.Int("skip_quest");
    game.m_DoubleEventCost = coins.Int("double_event");
    game.m_DoubleNormalPinataCost = coins.Int("double_pinata");
    game.m_DoubleSuperPinataCost = coins.Int("double_super_pinata");

    const Table welcome = balance.Sub("welcome_back");
    game.m_MinTicksForWelcomeScreen = welcome.Int("after_seconds");
    game.m_NewDawnMinRestForAviso = welcome.Int("new_dawn_above_sleeping");

    const Table lucky = balance.Sub("lucky_chance");
    game.m_GoodLuckChances = lucky.Float("chance", Share);
    game.m_TacoDropsLucky = lucky.Int("drops", Positive);
    ReadInto(game.m_LuckyChancesProbs, lucky, "weights");

    const Table drops = balance.Sub("taco_drops");
    ReadInto(game.m_TacoDropProbs, drops, "weights");
    ReadInto(game.m_TacoDropMults, drops, "rolls");

    const Table prestige = balance.Sub("prestige");
    ReadInto(game.m_PrestigeLevelGrants, prestige, "grants");
    ReadInto(game.m_PrestigeLevelsData, prestige, "levels");
    game.m_PrestigePerFreeSlot = prestige.Int("levels_per_free_slot", Positive);
    // Grants and values are parallel lists: entry i of both describes the same level.
    for (std::size_t level = 0; level < game.m_PrestigeLevelsData.size(); ++level) {
        // Happiness and chef levels are granted in whole steps, so a fraction is turned down here.
        // A value of 2 passes, while 2.5 in the fourth entry is rejected with a message about
        // level 4, as people count from 1. Other grants may have fractions.
        const bool counted = game.m_PrestigeLevelGrants[level] == PrestigeGrant::Happiness
            || game.m_PrestigeLevelGrants[level] == PrestigeGrant::ChefLevels;
        if (counted && game.m_PrestigeLevelsData[level] != std::floor(game.m_PrestigeLevelsData[level]))
            prestige.Reject("levels", fmt::format("gives level {} a part of a happiness or a chef level", level + 1));
    }
    game.m_ExpeditionMult = balance.Sub("cosmos").Int("expedition_cost", Positive);
    game.m_SeedsBaseLine = balance.Sub("cosmos").Int("seed_base_line");
    game.m_QuickDrawValue = balance.Sub("achievements").Int("quick_draw", Positive);
}

} // namespace

void BuildCore(Stage& stage)
{
    // The number of pictures comes from InlineGraphID, so the numbered files must follow that enum
    // and MAX must stay its last entry.
    SetInlineSprites(Sprites("icons/inline", Index(InlineGraphID::MAX)));

    // The conductor comes first, so that the save and the language are loaded before any other component's first frame.
    stage.Manager<Conductor>("conductor");
    // Read straight from the balance here, since the amount belongs to the save manager and not to
    // GameData, which ReadBalance fills.
    stage.Manager<SaveDataManager>("save").m_StartingChiliCoins =
        Balance("game").Sub("chili_coins").Int("on_a_new_game");
    stage.Manager<TimeManager>("clock");
    // The kitchen and the minimap fill this manager's fields through its Instance while they are
    // built, so it has to be made before them.
    stage.Manager<SpriteResources>("sprites");
    stage.Manager<SignalManager>("signals");
    // Makes the manager and fills it in one step, so the balance is in place before the builders
    // below run.
    ReadBalance(stage.Manager<GameData>("game"));

    BuildTexts(stage);
    BuildAudio(stage);
    BuildStats(stage);
    BuildLoadingOverlay(stage);
    // The panel is made in a postponed call, and only in debug mode. The stage is captured by
    // reference, so it has to live until that call has run.
    if (DebugMode())
        stage.Later([&stage] { BuildDebugPanel(stage); });
}

} // namespace zanto::scene
