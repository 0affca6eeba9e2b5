/*
 * Opens the quests step by step: the third restaurant unlocks the way, the quest button brings the
 * explanation, and closing that popup starts the quests. The first finished quest earns a phrase,
 * after which the lesson waits for one more popup to end. Other lessons ask it how far the quests
 * have come.
 */
#include "tutorials/steps/tuto_choza.h"

#include "core/save/save_data_manager.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/quests/quest_manager.h"
#include "tutorials/tutorials.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr int Popup = 5;
constexpr int ThirdRestaurant = 2;
constexpr int QuestDonePhrase = 6;

} // namespace

TUTOChoza::TUTOChoza() : TUTOBase({&SaveDataManager::SaveTutoChoza, &SaveDataManager::GetTutoChoza}) { }

void TUTOChoza::LoadTutoPart(bool cameFromOffline)
{
    const int part = GetCurTutoPart();
    // Set again on each load up to WaitQuest, so it survives a restart. Praise clears it, but only
    // after asking for its phrase.
    if (part <= WaitQuest)
        TacoPeopleManager::Instance->m_TutorialPhase = true;

    switch (part) {
    case Locked: return UIDisplayController::Instance->SetNavBtnState(ButtonState::Choza, false);
    case WaitVisit:
        // The ingredients lesson locks the ways out while it is under way, and a full unlock here
        // would open them in the middle of it.
        if (!Director().m_TUTOIngredients->IsUnderWay())
            UIDisplayController::Instance->UpdateLockState(LockNavBtns::AllUnlock);
        return QuestManager::Instance->SetFlashEnabled(true);
    case Explain:
        // After a restart the player has to press the quest button again instead of meeting the
        // popup at once.
        if (cameFromOffline)
            return MoveToPart(WaitVisit);
        QuestManager::Instance->SetFlashEnabled(false);
        return Director().DisplayGuidePopup(Popup, this, GiftType::none, false, false);
    case StartQuests:
        QuestManager::Instance->Initialize();
        // The main lesson decides which currencies show, and medals do from now on.
        Director().m_TUTOMainMecs->LoadTutoPart(cameFromOffline);
        return MoveToPart(WaitQuest);
    case Praise:
        TacoPeopleManager::Instance->MakeTutorial(QuestDonePhrase, false);
        TacoPeopleManager::Instance->m_TutorialPhase = false;
        return MoveToPart(WaitPinata);
    default: return;
    }
}

void TUTOChoza::IncidentCheck(Incident incident, int aux)
{
    if (incident == Incident::BuyRestaurant && aux == ThirdRestaurant) {
        Advance(Locked, WaitVisit);
    } else if (incident == Incident::QuestButtonPressed) {
        Advance(WaitVisit, Explain);
    } else if (incident == Incident::PopupFinished) {
        // One incident serves two popups. Each move names its starting part, so closing the
        // explanation cannot also finish the lesson: by then the part is not WaitPinata.
        Advance(Explain, StartQuests);
        Advance(WaitPinata, Done);
    } else if (incident == Incident::QuestCompletion) {
        Advance(WaitQuest, Praise);
    }
}

bool TUTOChoza::ForceSuperPinataToGiveFiesta() const
{
    return GetCurTutoPart() < Done;
}

// Already true in StartQuests, whose call into the main lesson needs it to bring up the medals.
bool TUTOChoza::HasExplainedQuests() const
{
    return GetCurTutoPart() > Explain;
}

// Turns true one part later than HasExplainedQuests, once Initialize has been called.
bool TUTOChoza::HasStartedQuests() const
{
    return GetCurTutoPart() > StartQuests;
}

} // namespace zanto
