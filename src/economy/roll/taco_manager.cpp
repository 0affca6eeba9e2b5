/*
 * Turns each finished roll into tacos and keeps the tortilla's pictures in step with the carne.
 * CompleteTaco routes a roll to normal pay, eclipse pay or the running event; both kinds of pay
 * work out m_SlideProduction and let BankTaco hand it on. The look flows from UseANewMeat through
 * UpdateCarne3D to UpdateSmallPieces, which TortillaVisualController also calls, so the carne on
 * show can differ from the selected one.
 */
#include "economy/roll/taco_manager.h"

#include "core/audio/audio_manager.h"
#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/roll/combo_manager.h"
#include "economy/roll/tortilla_visual_controller.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/perks/perk_manager.h"
#include "progression/quests/quest_manager.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {

void TacoManager::CompleteTaco()
{
    AudioManager::Instance->PlaySFXFromGroup(SFXGroups::TacoSwipe);

    EventManager& events = *EventManager::Instance;
    const bool tapperEvent = GameData::Instance->AlteredInput && !events.m_AvoidTacoTapperEvent;
    if (!events.m_ProcessingEvent || tapperEvent)
        PayTaco();
    else if (events.IsOnEclipse())
        PayEclipseTaco();
    else
        events.TacoCompleted();
}

void TacoManager::PayTaco()
{
    // The combo is read before ComboManager counts this taco, so a taco is paid at the combo that
    // it found. A base of 10 at combo 3 gives 30, and a fiesta bonus of 2 makes it 60.
    m_CurCombo = ComboManager::Instance->GetCurCombo();
    m_SlideProduction = GetSlideBaseProduction() * m_CurCombo;
    if (FiestaManager::Instance->m_OnFiesta)
        m_SlideProduction *= PerkManager::Instance->m_FiestaBonus;

    if (m_SlideProduction != 0) {
        if (!TutorialManager::Instance->m_OnIntroSequence)
            ComboManager::Instance->TacoCompleted();
        FiestaManager::Instance->AddProfits(m_SlideProduction);
        BankTaco();
    }
    // Counts even a roll that paid nothing.
    ++GameData::Instance->m_UserDrags;
}

void TacoManager::PayEclipseTaco()
{
    m_CurCombo = ComboManager::Instance->GetCurCombo();
    // Halved and rounded up before the combo: a base of 5 at combo 2 pays 3 * 2 = 6, not 5. The
    // fiesta bonus and profits have no part here.
    m_SlideProduction = std::ceil(GetSlideBaseProduction() * 0.5) * m_CurCombo;

    if (m_SlideProduction != 0) {
        ComboManager::Instance->TacoCompleted();
        BankTaco();
    }
    ++GameData::Instance->m_UserDrags;
}

void TacoManager::BankTaco()
{
    GameData& game = *GameData::Instance;
    QuestManager::Instance->UpdateQuestStatus(QuestType::DragTaco, 1);
    game.AddSlideTacos(m_SlideProduction, !game.m_InputLocked && !TutorialManager::Instance->m_OnIntroSequence);
}

double TacoManager::GetSlideBaseProduction() const
{
    return CarneManager::Instance->GetSwipeProduction();
}

void TacoManager::UseANewMeat(int carne)
{
    GameData::Instance->m_CurCarne = carne;
    SaveDataManager::Instance->SaveCurCarne(carne);
    UpdateCarne3D(carne);
}

void TacoManager::UpdateCarne3D(int carne)
{
    // Only the look is clamped; UseANewMeat stores and saves the number as given.
    carne = std::clamp(carne, 0, MAXCARNES - 1);
    for (Material* material : m_FrontTortillaMats)
        material->SetTexture("_MainTex", m_CarneTextures[carne]);
    UpdateSmallPieces(carne);

    // Once there is a real recipe, the first carne is not served again.
    m_TortillaVisualController->m_FromTexIndex = carne == 0 ? 0 : 1;
    // Must be set before SetAfterTexture, which draws from this half-open range: carne 3 gives
    // pictures 1 to 3.
    m_TortillaVisualController->m_ToTexIndex = carne + 1;
    if (carne > 0)
        m_TortillaVisualController->SetAfterTexture();
}

void TacoManager::UpdateSmallPieces(int carne)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    // Remembered for SetFlyingTacoSprite, so that flying tacos match the filling on show.
    m_CurVisualCarne = carne;
    for (Image* meat : m_SmallMeatRenderers)
        meat->sprite = sprites.m_CarneSmallPieces[m_CarnePiecesIDx[carne]];
    for (Image* vegetables : m_VeggetablesRenderers)
        vegetables->sprite = sprites.m_CarneVeggetables[m_VeggetablesPiecesIDx[carne]];
}

void TacoManager::SetFlyingTacoSprite(int poolIndex)
{
    m_FlyingTacoRenderers[poolIndex]->sprite =
        SpriteResources::Instance->m_FlyingTacos[m_FlyingTacoIDx[m_CurVisualCarne]];
}

bool TacoManager::IsCarneSelected(int carne) const
{
    return carne == GameData::Instance->m_CurCarne;
}

bool TacoManager::IsOnSale(int carne) const
{
    return carne == GameData::Instance->m_TacoLevel;
}

} // namespace zanto
