/*
 * Passes the rest of the game's questions about the tutorials to the step that knows the answer,
 * and loads the steps at start-up. The answers are worked out on each call from the steps and the
 * director's own flags, so nothing here has to be refreshed when a lesson moves on. The full step
 * definitions are needed, as the director's header just forward-declares them.
 */
#include "tutorials/tutorial_manager.h"

#include "engine/engine.h"
#include "tutorials/tutorials.h"

namespace zanto {

void TutorialManager::LoadTutorialFeatures(bool cameFromOffline)
{
    // When several steps ask for the guide, the first in this list gets him.
    const std::initializer_list<TUTOBase*> steps{m_TUTOMainMecs,   m_TUTO_FreeTacoTapper, m_TUTOPinata,
                                                 m_TUTOEdit,       m_TUTOIngredients,     m_TUTOChoza,
                                                 m_TUTOBlocks,     m_TUTOPopupVideoAd,    m_TUTOPopupCityInfoBtn,
                                                 m_TUTOExtraCarne, m_TUTOZantaSuerte,     m_TUTOMenu,
                                                 m_TUTOStats,      m_TUTOAchievements,    m_TUTONotifPopup,
                                                 m_TUTOGameReset,  m_TUTOChefs,           m_TUTOZeroEnergy,
                                                 m_TUTORelics,     m_TUTOPrestige,        m_TUTOMapPieces,
                                                 m_TUTOGodStatue,  m_TUTOResetRitual};
    // The pointers are not tested, so each step in the list must be set before this runs. A step
    // that moves on while loading loads its new part at once, before the next step gets its turn.
    for (TUTOBase* step : steps)
        step->LoadTutoPart(cameFromOffline);
}

bool TutorialManager::ShouldIgnorePause() const
{
    // Relies on the numeric order of the main lesson's stages: everything numbered below
    // WaitRestBuy0 ignores a pause, and so does the intro whatever the stage.
    return m_OnIntroSequence || GetTutoStatus() < Index(TUTOMainMecs::LocalStage::WaitRestBuy0);
}

bool TutorialManager::ItsAResetIntroPart(int value) const
{
    return m_TUTOMainMecs->ItsAResetIntroPart(value);
}

int TutorialManager::GetTutoStatus() const
{
    return m_TUTOMainMecs->GetCurTutoPart();
}

void TutorialManager::ResetApplied()
{
    // The planets are still fading out. The intro counts as begun, which keeps a pause from rebuilding the old run, but
    // it plays only after the reload.
    m_OnIntroSequence = true;
    // Comes after the flag, so whatever the main lesson does here already sees the intro as begun.
    m_TUTOMainMecs->ApplyResetTuto();
}

bool TutorialManager::ItsAPopupPart() const
{
    return m_TUTOMainMecs->ItsAPopupPart() || m_TUTOPinata->ItsAPopupPart() || m_TUTOChefs->ItsAPopupPart()
        || m_TUTOIngredients->ItsAPopupPart() || m_TUTORelics->ItsAPopupPart() || m_TUTOZeroEnergy->ItsAPopupPart()
        || m_TUTOPrestige->ItsAPopupPart() || m_TUTOMapPieces->ItsAPopupPart() || m_TUTOGodStatue->ItsAPopupPart();
}

bool TutorialManager::ChefsUnlocked() const
{
    // Chefs and the lucky chance share one condition: the happiness lesson has left Locked, that
    // is, its part is 1 or more.
    return m_TUTOZeroEnergy->HappinessAllowed();
}

bool TutorialManager::LuckyChanceUnlocked() const
{
    return m_TUTOZeroEnergy->HappinessAllowed();
}

bool TutorialManager::ForcePrestigeFree() const
{
    return m_TUTOPrestige->ForcePrestigeFree();
}

bool TutorialManager::ForcePinataToGiveFiesta() const
{
    return m_TUTOPinata->ForcePinataToGiveFiesta();
}

bool TutorialManager::ForceSuperPinataToGiveZantoTaco() const
{
    return m_TUTOChoza->ForceSuperPinataToGiveFiesta();
}

bool TutorialManager::CanGivePinatas() const
{
    return m_TUTOPinata->CanGivePinatas();
}

bool TutorialManager::ForceIngredientToBeCilantro() const
{
    return m_TUTOIngredients->ForceIngredientToBeCilantro();
}

bool TutorialManager::CanPurchaseIngredients() const
{
    return m_TUTOIngredients->CanPurchaseIngredients();
}

bool TutorialManager::RelicsDiscovered() const
{
    return m_TUTORelics->RelicsDiscovered();
}

bool TutorialManager::IsPurchasingFirstCarne() const
{
    return m_TUTOMainMecs->IsPurchasingFirstCarne();
}

bool TutorialManager::ItsCactusUnlocked() const
{
    return m_TUTOMainMecs->ItsCactusUnlocked();
}

bool TutorialManager::CanDisplayCarneAviso() const
{
    return m_TUTOMainMecs->CanDisplayCarneAviso();
}

bool TutorialManager::GetTutoVideoAdPopupPermission() const
{
    return m_TUTOPopupVideoAd->GetTutoVideoAdPopupPermission();
}

bool TutorialManager::GetTutoPopupCityInfoPermissions() const
{
    return m_TUTOPopupCityInfoBtn->GetTutoPopupCityInfoPermissions();
}

bool TutorialManager::IsMenuAlertNeeded() const
{
    // One step is enough to keep the menu alert on. TUTOStats asks this after its new part is
    // saved, so at Opened it no longer counts itself and the alert stays only if another step
    // needs it.
    return m_TUTOStats->NeedTheMenuAlert() || m_TUTOAchievements->NeedTheMenuAlert()
        || m_TUTORelics->NeedTheMenuAlert();
}

bool TutorialManager::IsLessonRunning() const
{
    // Adds m_OnTutorial to the conditions of IsScreenHeld, which covers the intro and the lessons
    // that take over the screen.
    return m_OnTutorial || IsScreenHeld();
}

bool TutorialManager::IsScreenHeld() const
{
    return m_OnIntroSequence || m_TUTO_FreeTacoTapper->HoldsScreen() || m_TUTOIngredients->IsUnderWay()
        || m_TUTORelics->IsUnderWay();
}

} // namespace zanto
