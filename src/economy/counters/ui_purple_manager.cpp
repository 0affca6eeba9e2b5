/*
 * Each display state becomes an alignment for each of the three currencies, which SwitchLayer
 * applies to the nodes and to ScoreDisplay's labels and permission flags. SetPurpleState filters
 * requests and stores the state before UpdateInfo reads it. ScoreDisplay's instance must exist by
 * then, as SwitchLayer writes straight into it.
 */
#include "economy/counters/ui_purple_manager.h"

#include "core/state/game_data.h"
#include "economy/counters/score_display.h"
#include "engine/engine.h"

#include <array>

namespace zanto {
namespace {

void PlaceCurrency(UIPurpleManager::Alignment alignment, Node& place, Label& label, bool& allowed)
{
    // Horizontal positions in the order of the Alignment members, so the two must change together:
    // Left is -60, FarRight is 100.
    static constexpr std::array<float, 6> m_Alignments{0, -60, 60, -100, 100, 0};
    allowed = alignment != UIPurpleManager::Alignment::None;
    if (!allowed)
        label.SetText("");
    place.SetX(m_Alignments[Index(alignment)]);
}

} // namespace

void UIPurpleManager::SetPurpleState(EcoDisplayState state)
{
    // The int overload casts whatever number it gets, so values outside the enum are dropped here.
    if (state < EcoDisplayState::None || state > EcoDisplayState::All)
        return;
    // Every return asks for the mode again, and laying it out anew would show the player an empty purse for a second.
    if (state == m_curState && state != EcoDisplayState::None)
        return;
    // None gets this far even when it is already set. The field starts as None, so the first
    // request for it still lays out the bar.
    m_curState = state;
    Log::Info("state changed to: {}", EnumName(state));
    UpdateInfo();
}

void UIPurpleManager::PurpleStateClick()
{
    // Steps through the states in enum order, and from All back to None.
    SetPurpleState(m_curState == EcoDisplayState::All ? 0 : Index(m_curState) + 1);
}

void UIPurpleManager::AdaptForLS()
{
    // Adds to the current height, so each further call shifts the panel again.
    m_InfoPanel->SetY(m_InfoPanel->Position().y + m_TextOffsetLS);
}

void UIPurpleManager::UpdateInfo()
{
    using enum Alignment;
    switch (m_curState) {
    case EcoDisplayState::None: SwitchLayer(false, None, None, None); break;
    case EcoDisplayState::ChiliCoins: SwitchLayer(true, Center, None, None); break;
    case EcoDisplayState::Chili_Seeds: SwitchLayer(true, Left, Right, None); break;
    case EcoDisplayState::Chili_Stars: SwitchLayer(true, Left, None, Right); break;
    case EcoDisplayState::All: SwitchLayer(true, FarLeft, FarRight, Center); break;
    }
}

void UIPurpleManager::SwitchLayer(bool enableLine, Alignment dragAlign, Alignment cityAlign, Alignment bankAlign)
{
    ScoreDisplay& score = *ScoreDisplay::Instance;
    m_PurpleAreaLine->SetEnabled(enableLine);
    // Node and label stay paired: medals keep the centre label even in Chili_Stars, where their
    // node moves to x = 60.
    PlaceCurrency(dragAlign, *m_DragTPS, *score.m_LeftText, score.m_chiliCoinAllowed);
    PlaceCurrency(cityAlign, *m_CityTPS, *score.m_RightText, score.m_seedAllowed);
    PlaceCurrency(bankAlign, *m_Bank, *score.m_CenterText, score.m_medalAllowed);
    // The labels just shown read what the player holds, not zeros until the next tick writes it.
    if (const GameData* game = GameData::Instance)
        score.UpdateEcoDisplay(game->m_PremiumCoinAmout, game->m_MedalsAmount, game->m_CosmicSeedAmount);
    else
        score.UpdateEcoDisplay(0, 0, 0);
}

} // namespace zanto
