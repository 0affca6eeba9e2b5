/*
 * Sorts the premium store by what the player owns, moving nodes among their siblings. The tappers,
 * the taco cloner and the talismans are handled in that order, which matters when all are owned:
 * each goes last in turn, so the talisman group ends up behind the cloner.
 */
#include "services/store/ui_store_layout_ctrl.h"

#include "core/state/game_data.h"
#include "engine/node.h"

namespace zanto {
namespace {

// The place right after the packs and the chili coins, which are the list's first two blocks.
constexpr int AfterConsumables = 2;

} // namespace

void UIStoreLayoutCtrl::InitializeStoreLayout()
{
    OrderTappers();
    OrderTacoCloner();
    OrderTalismans();
}

void UIStoreLayoutCtrl::OrderTappers()
{
    const GameData& game = *GameData::Instance;
    // Moving them in ascending order keeps that order at the end: at level 2, taps 1, 2, 3 and
    // auto become 3, auto, 1, 2.
    for (int i = 0; i < game.m_TacoTapLevel && InRange(m_TacoTappersRectT, i); ++i)
        m_TacoTappersRectT[i]->SetAsLastSibling();
    if (game.m_AutoTapActivated)
        m_TacoTappersRectT.back()->SetAsLastSibling();
}

void UIStoreLayoutCtrl::OrderTacoCloner()
{
    if (GameData::Instance->m_TacoClonerActivated)
        m_TacoClonerRectT->SetAsLastSibling();
    else if (GameData::Instance->m_AutoTapActivated)
        m_TacoClonerRectT->SetSiblingIndex(AfterConsumables);
}

void UIStoreLayoutCtrl::OrderTalismans()
{
    const GameData& game = *GameData::Instance;
    const std::array owned{game.m_TalismanPinataActivated, game.m_TalismanZantaSuertePlusActivated,
                           game.m_TalismanPlanetSeedActivated, game.m_ChiliClonerActivated};
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i])
            m_TalismanGroupRectT[i]->SetAsLastSibling();
    }

    // The group moves up only when the auto tap and the cloner are both owned; until then its
    // place is left alone.
    if (!game.m_AutoTapActivated || !game.m_TacoClonerActivated)
        return;
    if (std::ranges::all_of(owned, std::identity{}))
        m_TalismanGroupExtRectT->SetAsLastSibling();
    else
        m_TalismanGroupExtRectT->SetSiblingIndex(AfterConsumables);
}

} // namespace zanto
