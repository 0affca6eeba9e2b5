#pragma once

#include "core/base/taco_base.h"
#include "engine/base/enums.h"
#include "engine/component.h"

#include <array>
#include <string>
#include <vector>

namespace zanto {

class ChozaAnimController;
class FlashingImage;
class TextMeshAnimated;

enum class QuestType {
    LevelUpRestaurant,
    OpenPinata,
    FindChilicoinPinata,
    FindIngredientPinata,
    UseIngredient,
    DragTaco,
    WakeUpRestaurant,
    CollectTacoDrop,
    ActivateFiesta,
    IncreaseHappy,
    ActivateLucky,
    NONE,
};
constexpr auto NamesOf(QuestType)
{
    using enum QuestType;
    return std::to_array<MemberName<QuestType>>({{LevelUpRestaurant, "LevelUpRestaurant"},
                                                 {OpenPinata, "OpenPinata"},
                                                 {FindChilicoinPinata, "FindChilicoinPinata"},
                                                 {FindIngredientPinata, "FindIngredientPinata"},
                                                 {UseIngredient, "UseIngredient"},
                                                 {DragTaco, "DragTaco"},
                                                 {WakeUpRestaurant, "WakeUpRestaurant"},
                                                 {CollectTacoDrop, "CollectTacoDrop"},
                                                 {ActivateFiesta, "ActivateFiesta"},
                                                 {IncreaseHappy, "IncreaseHappy"},
                                                 {ActivateLucky, "ActivateLucky"},
                                                 {NONE, "NONE"}});
}

enum class QuestStatus { Disabled, Initialize, Selecting, InProgress, Complete, Animating, Collect };

// The hut's quests, one at a time and in cycles of three. A finished quest is collected by stoking the oven with quick
// taps; the first two of a cycle pay chili coins and the third brings out the super piñata.
class QuestManager : public TacoBase, public Single<QuestManager> {
public:
    using QuestType = zanto::QuestType;
    using QuestStatus = zanto::QuestStatus;
    static constexpr int QuestTypeCount = static_cast<int>(QuestType::NONE);
    static constexpr int CycleLength = 3;

    // The sizes in which one type of quest comes, and how likely each is.
    struct Quest {
        std::string name;
        std::vector<int> m_Difficulty;
        std::vector<float> m_Values;

        float GetRandomValue() const;
    };

    // Life cycle
    void FakeStart();
    void Initialize();
    void ExitProtocol();
    void TransitionTo(QuestStatus to);

    // Reports from the rest of the game
    void UpdateQuestStatus(QuestType type, int amount);
    void AnimationFinish();
    void PinataWasBroken();
    void SetIngredientPermissions(bool allowed) { m_IngredientPermission = allowed; }

    // The hut and its buttons
    void OpeningOverlay();
    void CloseChoza();
    void ClosingOverlay();
    void QuestButtonClick();
    void CompleteButtonClick();
    void RefreshQuestClick();
    void SetFlashEnabled(bool enabled);

    // The chili coins of one quest, with perks.
    int GetQuestCoins() const;

    QuestStatus m_CurStatus = QuestStatus::Initialize;
    QuestType m_CurQuestType = QuestType::NONE;
    int m_CurAmount = 0;
    int m_NeededAmount = 0;
    int m_QuestIteration = 0;
    int m_MiniGameProgress = 0;
    bool m_Initialized = false;
    bool m_IngredientPermission = true;
    bool m_OverlayDisplayed = false;

    // How much heat one stage of a cycle's oven starts with and needs, and how fast it cools.
    struct Oven {
        int firstTap = 0;
        int goal = 0;
        float secondsPerDegree = 0;
    };

    // Tuning
    int m_ChilicoinsPerQuest = 0;
    std::array<Quest, QuestTypeCount> m_Quests;
    std::array<int, 6> m_ForcedQuestsAmounts{};
    int m_QuestWeight = 0; // of every type that is not left out
    // A quest is left out when fewer coins or levels than these are left to be had.
    int m_ChilicoinsLeftForQuest = 0;
    int m_UpgradesLeftForQuest = 0;
    // How a quest's size follows the number of restaurants R.
    struct CityGrowth {
        float levelUps = 0;                                          // size x this x (R + 2)
        float ingredients = 0, wakeUps = 0, happiness = 0, luck = 0; // size x R / this + 1
    } m_CityGrowth;
    std::array<Oven, CycleLength> m_Ovens{};
    int m_OvenTapHeat = 0;
    int m_NeglectedOvenLoss = 0;    // degrees a tick, after neglect; otherwise one
    float m_OvenNeglectedAfter = 0; // seconds without a tap
    bool DEBUGFORCEQUEST = false;
    QuestType DEBUGQUESTTYPE = QuestType::OpenPinata;

    // The scene
    ChozaAnimController* m_Controller = nullptr;
    Image* m_AlertImage = nullptr;
    FlashingImage* m_AlertFlash = nullptr;
    Canvas* m_OverlayCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    TextMeshAnimated* m_QuestDescription = nullptr;
    TextMeshAnimated* m_QuestReward = nullptr;
    TextMeshAnimated* m_QuestBtnLabel = nullptr;
    TextMeshAnimated* m_QuestProgress = nullptr;
    TextMeshAnimated* m_QuestProgressLabel = nullptr;
    Button* m_CompleteButton = nullptr;
    Image* m_ButtonImage = nullptr;
    Button* m_SkipQuestBtn = nullptr;
    Label* m_SkipQuestBtn_Header = nullptr;
    Label* m_SkipBtnContent = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr int PrizeIteration = CycleLength - 1;

    // Choosing and paying a quest
    void SaveQuest() const;
    bool ReadSavedQuest();
    void StartNextQuest();
    void SelectionProcedure();
    QuestType ChooseQuest();
    void UpdateProbs();
    float ScaleToCity(QuestType type, float size, int restaurantCount) const;
    int LargestTarget(QuestType type) const;
    void FillData(QuestType type);
    bool ItsAForcedQuest() const;
    void IncreaseForcedQuests();
    void PayQuest();
    Routine DisplayPrize();

    // The oven, in quest_manager_hut.cpp
    void IncreaseQuestBar(int amount);
    void BlinkOvenButton(float dt);
    void CoolOven(float dt);
    void ResetOven();
    Routine TryHideOverlay();

    // Texts and buttons
    void UpdateButtons();
    void SetOvenButton(bool ready, const std::string& label);
    void ActivateSkipBtn();
    std::string GetRewardText() const;
    static std::string GetInlineForQuest(QuestType type);

    std::vector<int> m_QuestProbs = std::vector<int>(QuestTypeCount);
    bool m_CloseAndDisplayPinata = false;
    float m_CurTimeToDecrease = 0;
    float m_CurAnimCheckTime = 0;
    float m_CurTimeWithoutClicks = 0;
    float m_FlashETA = 0;
    bool m_Flashing = false;
};

} // namespace zanto
