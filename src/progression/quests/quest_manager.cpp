/*
 * Runs one quest at a time as a state machine and keeps it in the save. StartNextQuest chooses a
 * type and a target and enters InProgress, UpdateQuestStatus counts reports up to Complete, and
 * entering Animating pays through PayQuest. The hut's controller then calls AnimationFinish, which
 * goes straight to the next quest or, at the end of a cycle, to Collect until PinataWasBroken.
 * m_QuestIteration holds the place in the cycle, while the saved quest progress counts the forced
 * quests done, which come before the random ones.
 */
#include "progression/quests/quest_manager.h"

#include "core/audio/audio_manager.h"
#include "core/effects/text_mesh_animated.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/perks/perk_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/quests/choza_anim_controller.h"
#include "services/analytics/analytics_service.h"
#include "services/cloud/game_save_manager.h"
#include "tutorials/tutorials.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

#include <algorithm>
#include <cmath>

namespace zanto {
namespace {

using enum QuestType;

// Every player's first quests.
constexpr std::array ForcedQuests{DragTaco,         OpenPinata,     CollectTacoDrop,
                                  WakeUpRestaurant, ActivateFiesta, LevelUpRestaurant};

// The count doubles as the index of the next forced quest; a negative saved value reads as 0.
int ForcedQuestsDone()
{
    return std::max(SaveDataManager::Instance->GetQuestProgress(), 0);
}

} // namespace

// The place drawn from m_Difficulty picks the value, so m_Values needs an entry for each weight.
float QuestManager::Quest::GetRandomValue() const
{
    return m_Values[Choose(m_Difficulty)];
}

void QuestManager::FakeStart()
{
    // On a return from the background, what is in memory is newer than the save.
    if (m_CurStatus != QuestStatus::Initialize)
        return;

    const auto saved = static_cast<QuestStatus>(SaveDataManager::Instance->GetQuestStatus());
    m_Initialized = saved != QuestStatus::Disabled || TutorialManager::Instance->m_TUTOChoza->HasStartedQuests();
    if (!m_Initialized)
        return TransitionTo(QuestStatus::Disabled);

    ActivateSkipBtn();
    // ReadSavedQuest stands first so that the place in the cycle is restored even when the saved
    // status calls for a new quest.
    const bool isSound = ReadSavedQuest() && (saved == QuestStatus::InProgress || saved == QuestStatus::Complete);
    if (!isSound)
        return StartNextQuest();
    TransitionTo(saved);
    // A quest saved at its target under way ends now, as it would have with its last step.
    UpdateQuestStatus(m_CurQuestType, 0);
}

bool QuestManager::ReadSavedQuest()
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    m_QuestIteration = std::clamp(save.GetQuestIteration(), 0, PrizeIteration);
    if (!InRange(m_Quests, save.GetQuestType()))
        return false;
    // A damaged target would keep the quest from ever ending. An earlier balance may have set larger targets than
    // today's, but not ten times larger.
    constexpr int Leeway = 10;
    const auto type = static_cast<QuestType>(save.GetQuestType());
    const int needed = save.GetQuestAmountNeeded();
    // Dividing the saved target, instead of multiplying the largest one, cannot overflow. It
    // rounds down: with a largest target of 20, 209 passes and 210 is refused.
    if (needed <= 0 || needed / Leeway > LargestTarget(type))
        return false;
    m_CurQuestType = type;
    m_NeededAmount = needed;
    m_CurAmount = std::clamp(save.GetQuestCurAmount(), 0, m_NeededAmount);
    return true;
}

// Needs FakeStart to have set Disabled first, since TransitionTo ignores a step from Initialize to
// Selecting.
void QuestManager::Initialize()
{
    m_Initialized = true;
    TransitionTo(QuestStatus::Selecting);
}

// UpdateQuestStatus does not save steps short of the target, so the count has to be written here.
void QuestManager::ExitProtocol()
{
    if (m_CurStatus == QuestStatus::InProgress)
        SaveDataManager::Instance->SaveQuestCurAmount(m_CurAmount);
}

// A pair of states not listed here leaves the status as it is. SaveQuest runs only on entering
// InProgress or Complete, so Animating and Collect do not reach the save from here.
void QuestManager::TransitionTo(QuestStatus to)
{
    using Status = QuestStatus;
    SetFlashEnabled(to == Status::Complete);
    const Status from = m_CurStatus;
    const auto is = [&](Status a, Status b) { return from == a && to == b; };

    if (is(Status::Disabled, Status::Selecting)) {
        ActivateSkipBtn();
        m_Controller->GuideAppear();
        StartNextQuest();
    } else if (is(Status::InProgress, Status::Selecting)) {
        StartNextQuest();
    } else if (is(Status::Animating, Status::Selecting) || is(Status::Collect, Status::Selecting)) {
        // Has to come before StartNextQuest, or ChooseQuest would hand out the same forced quest
        // again.
        IncreaseForcedQuests();
        m_QuestIteration = from == Status::Collect ? 0 : m_QuestIteration + 1;
        StartNextQuest();
    } else if (is(Status::Selecting, Status::InProgress) || is(Status::InProgress, Status::Complete)) {
        m_CurStatus = to;
        SaveQuest();
        UpdateButtons();
    } else if (is(Status::Complete, Status::Animating)) {
        // Set before PayQuest, which for an ordinary quest reaches AnimationFinish before it
        // returns. From Complete, the step to Selecting would be ignored and no new quest would
        // start.
        m_CurStatus = to;
        PayQuest();
    } else if (is(Status::Animating, Status::Collect)
               || (from == Status::Initialize && to != Status::Selecting && to != Status::Animating)) {
        m_CurStatus = to;
        UpdateButtons();
    }
}

void QuestManager::SaveQuest() const
{
    SaveDataManager& save = *SaveDataManager::Instance;
    save.SaveQuestStatus(Index(m_CurStatus));
    save.SaveQuestType(Index(m_CurQuestType));
    save.SaveQuestIteration(m_QuestIteration);
    save.SaveQuestCurAmount(m_CurAmount);
    save.SaveQuestAmountNeeded(m_NeededAmount);
}

void QuestManager::UpdateQuestStatus(QuestType type, int amount)
{
    if (type != m_CurQuestType || m_CurStatus != QuestStatus::InProgress)
        return;
    // Adds no more than is missing: at 8 of 10, a report of 5 adds 2. Comparing with the remainder
    // also keeps a huge amount from overflowing the sum.
    m_CurAmount += std::min(amount, m_NeededAmount - m_CurAmount);
    if (m_CurAmount < m_NeededAmount) {
        if (m_OverlayDisplayed)
            UpdateButtons();
        return;
    }
    TransitionTo(QuestStatus::Complete);
    TutorialManager::Instance->m_TUTOChoza->IncidentCheck(Incident::QuestCompletion, 0);
    AvisosController::Instance->TrySubscribeAviso(AvisoID::QuestFinished, 0);
}

void QuestManager::StartNextQuest()
{
    // Set directly, because asking TransitionTo for Selecting either does nothing or calls this
    // method again.
    m_CurStatus = QuestStatus::Selecting;
    SelectionProcedure();
    TransitionTo(QuestStatus::InProgress);
}

void QuestManager::SelectionProcedure()
{
    m_CurAmount = 0;
    m_MiniGameProgress = 0;
    // m_CurQuestType still holds the previous quest while ChooseQuest runs, which lets UpdateProbs
    // leave that type out.
    m_CurQuestType = DEBUGFORCEQUEST ? DEBUGQUESTTYPE : ChooseQuest();
    FillData(m_CurQuestType);
    m_Controller->UpdateLights(m_QuestIteration);
}

QuestType QuestManager::ChooseQuest()
{
    if (ItsAForcedQuest())
        return ForcedQuests[ForcedQuestsDone()];
    UpdateProbs();
    return static_cast<QuestType>(Choose(m_QuestProbs));
}

void QuestManager::UpdateProbs()
{
    const auto excludeIf = [this](QuestType type, bool excluded) {
        if (excluded)
            m_QuestProbs[Index(type)] = 0;
    };
    const GameData& game = *GameData::Instance;
    std::ranges::fill(m_QuestProbs, m_QuestWeight);
    // The two limits differ at equality: with both set to 5, 5 coins left today rule this quest
    // out, while 5 upgrades left keep LevelUpRestaurant in.
    excludeIf(FindChilicoinPinata, game.MaxChilicoinPerDay() - game.m_PremiumCoinThisDay <= m_ChilicoinsLeftForQuest);
    excludeIf(LevelUpRestaurant, CityBuilder::Instance->GetRemainingUpgrades() < m_UpgradesLeftForQuest);
    excludeIf(FindIngredientPinata, !m_IngredientPermission);
    excludeIf(UseIngredient, !m_IngredientPermission);
    // NONE has no place in m_QuestProbs, so the condition also guards the index.
    excludeIf(m_CurQuestType, m_CurQuestType != NONE);
}

// For WakeUpRestaurant, a size of 2, a wakeUps of 4 and 6 restaurants give 2 / 4 x 6 + 1 = 4. The
// + 1 keeps such a target above zero in a city without restaurants.
float QuestManager::ScaleToCity(QuestType type, float size, int restaurantCount) const
{
    const auto restaurants = static_cast<float>(restaurantCount);
    switch (type) {
    case LevelUpRestaurant: return size * m_CityGrowth.levelUps * (restaurants + 2);
    case FindIngredientPinata: return size * static_cast<float>(Inventory::Instance->GetIngredientLimits(0));
    case UseIngredient: return size / m_CityGrowth.ingredients * restaurants + 1;
    case WakeUpRestaurant: return size / m_CityGrowth.wakeUps * restaurants + 1;
    case IncreaseHappy: return size / m_CityGrowth.happiness * restaurants + 1;
    case ActivateLucky: return size / m_CityGrowth.luck * restaurants + 1;
    default: return size;
    }
}

void QuestManager::FillData(QuestType type)
{
    // Forced amounts are used as they stand, without scaling. The others are rounded up, so 4.2
    // becomes 5.
    if (ItsAForcedQuest())
        m_NeededAmount = m_ForcedQuestsAmounts[ForcedQuestsDone()];
    else
        m_NeededAmount = static_cast<int>(std::ceil(
            ScaleToCity(type, m_Quests[Index(type)].GetRandomValue(), CityBuilder::Instance->m_RestaurantCount)));
}

// In the largest city, since a city can be smaller after a reset than when its quest was set.
int QuestManager::LargestTarget(QuestType type) const
{
    const std::vector<float>& sizes = m_Quests[Index(type)].m_Values;
    int largest = sizes.empty() ? 0 : static_cast<int>(std::ceil(ScaleToCity(type, std::ranges::max(sizes), RESTSIZE)));
    // A forced quest has its own amount, which may exceed the scaled sizes of its type; leaving it
    // out could make a sound save look damaged.
    for (std::size_t first = 0; first < ForcedQuests.size(); ++first) {
        if (ForcedQuests[first] == type)
            largest = std::max(largest, m_ForcedQuestsAmounts[first]);
    }
    return largest;
}

bool QuestManager::ItsAForcedQuest() const
{
    return !DEBUGFORCEQUEST && InRange(ForcedQuests, ForcedQuestsDone());
}

void QuestManager::IncreaseForcedQuests()
{
    if (ItsAForcedQuest())
        SaveDataManager::Instance->SaveQuestProgress(ForcedQuestsDone() + 1);
}

int QuestManager::GetQuestCoins() const
{
    return m_ChilicoinsPerQuest + PerkManager::Instance->m_QuestChiliCoins;
}

void QuestManager::PayQuest()
{
    // This and the next value are read now because ReturnToIdle starts the next quest before it
    // returns, replacing m_CurQuestType and m_QuestIteration.
    const QuestType completed = m_CurQuestType;
    const bool bringsPinata = m_QuestIteration == PrizeIteration;
    GameData& game = *GameData::Instance;

    // Lifted by AnimationFinish for an ordinary quest, and at the end of DisplayPrize for the
    // piñata.
    UIOverlayManager::Instance->SetUIObstruction(true);
    m_QuestDescription->SetText(LanguageData::GetLanguage("Quests", "complete_quest"));
    m_QuestReward->SetText("");
    SetOvenButton(false, bringsPinata ? LanguageData::GetLanguage("Quests", "openpinata") : "");
    if (bringsPinata) {
        m_Controller->DisplayPinata(); // its coins come with the break
    } else {
        game.AddPremiumCoins(GetQuestCoins(), false, {});
        m_Controller->ReturnToIdle(m_QuestIteration);
        AudioManager::Instance->PlaySFXFromGroup(SFXGroups::TacoDrop);
    }

    ++game.m_QuestsCompleted;
    AchievementManager::Instance->TryUnlockAchievement(AchievementType::COMPLETE_QUESTS, game.m_QuestsCompleted);
    GameSaveManager::Instance->ReportScoreToLeaderBoard(GSLeaderBoardType::LB_QUESTS, game.m_QuestsCompleted);
    AnalyticsService::Instance()->LogEvent("COMPLETED_QUEST",
                                           {{AnalyticParam::CUSTOM_TYPE, std::string(EnumName(completed))}});
    AvisosController::Instance->TryUnsuscribeAviso(AvisoID::QuestFinished);
}

void QuestManager::AnimationFinish()
{
    if (m_QuestIteration == PrizeIteration) {
        m_QuestIteration = CycleLength;
        Start(DisplayPrize());
        TransitionTo(QuestStatus::Collect);
    } else {
        TransitionTo(QuestStatus::Selecting);
        UIOverlayManager::Instance->SetUIObstruction(false);
    }
}

// Closes the hut, brings the piñata half a second later and lifts the obstruction after another
// half second. The status stays at Collect until PinataWasBroken.
Routine QuestManager::DisplayPrize()
{
    m_CloseAndDisplayPinata = true;
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Close);
    ClosingOverlay();
    co_await Seconds(0.5f);
    PinataManager::Instance->DisplayChozaPinata();
    co_await Seconds(0.5f);
    UIOverlayManager::Instance->SetUIObstruction(false);
}

void QuestManager::PinataWasBroken()
{
    TransitionTo(QuestStatus::Selecting);
}

void QuestManager::RefreshQuestClick()
{
    if (m_CurStatus != QuestStatus::InProgress)
        return;
    if (!GameData::Instance->SpendPremiumCoin(GameData::Instance->m_ResetQuestCost))
        return PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Chilicoins);
    // Reached only once the coins are spent. Filling the amount here bypasses UpdateQuestStatus,
    // so the tutorial incident and the aviso it raises on completion are not raised.
    m_CurAmount = m_NeededAmount;
    TransitionTo(QuestStatus::Complete);
    QuestButtonClick();
}

} // namespace zanto
