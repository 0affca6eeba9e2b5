/*
 * Runs the quest hut: its overlay, its texts and buttons, and the tap game that finishes a
 * completed quest. While the status is Complete, taps raise the heat held in m_MiniGameProgress
 * and OnFrame lets it fall again; reaching the oven's goal moves the status to Animating, which
 * ends both. UpdateButtons draws the panel from the quest's status, and ResetOven makes the oven
 * cold when the quest button is clicked or the heat runs out.
 */
#include "progression/quests/quest_manager.h"

#include "core/audio/audio_manager.h"
#include "core/effects/flashing_image.h"
#include "core/effects/text_mesh_animated.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "progression/quests/choza_anim_controller.h"
#include "tutorials/tutorials.h"
#include "ui/worlds/ui_display_controller.h"

#include <algorithm>

namespace zanto {
namespace {

// Keys into the language tables, not texts to show: the first two are looked up under "Hut", the
// last under "Label".
constexpr const char* STR_SUPER_PINATA = "reward_pinata";
constexpr const char* STR_CHILI_COIN = "reward_coin";
constexpr const char* STR_REWARD = "reward:";

// How each type of quest counts its progress.
struct ProgressLook {
    const char* label;
    InlineGraphID icon;
};
// Indexed by Index(QuestType), so the rows must keep the order of that enum. The array's size is
// fixed by QuestTypeCount: a surplus row fails to compile, but a forgotten one is filled silently
// with a null label.
constexpr std::array<ProgressLook, QuestManager::QuestTypeCount> ProgressLooks{{
    {"restaurants", InlineGraphID::LEVELUP},
    {"pinatas", InlineGraphID::PINATA_1},
    {"chili_coins", InlineGraphID::CHILICOIN},
    {"ingredients", InlineGraphID::SALSABONUS},
    {"ingredients", InlineGraphID::SALSABONUS},
    {"drags", InlineGraphID::SWIPE},
    {"collects", InlineGraphID::COLLECT},
    {"taco_drops", InlineGraphID::TACODROP},
    {"fiestas", InlineGraphID::FIESTA},
    {"happiness", InlineGraphID::HAPPY_3},
    {"lucky_chance", InlineGraphID::LUCKY},
}};

// How often the oven picks its shaking, and how fast the finished quest's button blinks.
constexpr float AnimCheckTime = 0.3f;
constexpr float FlashInterval = 0.1f;

} // namespace

void QuestManager::OpeningOverlay()
{
    ShowCanvas(m_OverlayCanvas, m_GraphRay, true);
    m_OverlayDisplayed = true;
}

void QuestManager::CloseChoza()
{
    ShowCanvas(m_OverlayCanvas, m_GraphRay, false);
    m_OverlayDisplayed = false;
}

// Takes input away at once but leaves the canvas drawn until TryHideOverlay's delay has passed.
void QuestManager::ClosingOverlay()
{
    // The exchange clears the request as it reads it, so one request acts on one closing only.
    if (std::exchange(m_CloseAndDisplayPinata, false))
        UIDisplayController::Instance->DisplayTaco(false);
    m_GraphRay->SetEnabled(false);
    m_OverlayDisplayed = false;
    Start(TryHideOverlay());
}

Routine QuestManager::TryHideOverlay()
{
    co_await Seconds(0.5f);
    // The overlay may have been opened again during the wait; its flag is then set and the canvas
    // must stay.
    if (!m_OverlayDisplayed)
        m_OverlayCanvas->SetEnabled(false);
}

void QuestManager::QuestButtonClick()
{
    if (GameData::Instance->ValidatingPinataClick)
        return;
    UpdateButtons();
    // Until the quests are initialized, the lights are drawn as for iteration 0.
    m_Controller->UpdateLights(m_Initialized ? m_QuestIteration : 0);
    m_Controller->UpdateBarSprite(m_QuestIteration);
    // Heat left from an earlier visit is dropped, so the tap game starts cold.
    ResetOven();
    if (!m_Initialized) {
        TutorialManager::Instance->m_TUTOChoza->IncidentCheck(Incident::QuestButtonPressed, 0);
        m_Controller->GuideHide();
    }
    m_Controller->AllIdle();
}

void QuestManager::SetFlashEnabled(bool enabled)
{
    m_AlertImage->SetEnabled(enabled);
    m_AlertFlash->Flash(enabled);
}

void QuestManager::CompleteButtonClick()
{
    if (m_CurStatus == QuestStatus::Complete)
        IncreaseQuestBar(m_OvenTapHeat);
}

// The first tap on a cold oven sets the heat to firstTap and ignores the amount; later taps add
// it. With a firstTap of 10 and an amount of 3, three taps give 10, 13 and 16, less what CoolOven
// takes in between.
void QuestManager::IncreaseQuestBar(int amount)
{
    const Oven& oven = m_Ovens[m_QuestIteration];
    m_MiniGameProgress = m_MiniGameProgress <= 0 ? oven.firstTap : m_MiniGameProgress + amount;
    m_CurTimeWithoutClicks = 0;
    AudioManager::Instance->StoppableSFXFromGroup(SFXGroups::OvenWorking);
    m_Controller->m_ChozaParticles->Play();
    if (m_MiniGameProgress >= oven.goal) {
        AudioManager::Instance->StopSFXStoppable();
        // The bar is filled here because leaving Complete stops OnFrame, and with it the updates
        // from CoolOven.
        m_Controller->UpdateBarValue(1);
        TransitionTo(QuestStatus::Animating);
    }
}

void QuestManager::OnFrame(float dt)
{
    if (m_CurStatus != QuestStatus::Complete)
        return;
    BlinkOvenButton(dt);
    // A cold oven keeps the hut idle, so that the first tap of every tap game starts the shaking.
    if (m_MiniGameProgress > 0)
        CoolOven(dt);
    else
        m_Controller->PlayAnimation(ChozaAnimController::AnimID::Idle);
}

void QuestManager::BlinkOvenButton(float dt)
{
    m_FlashETA += dt;
    if (m_FlashETA > FlashInterval) {
        m_FlashETA = 0;
        m_Flashing = !m_Flashing;
        // Sprite 1 is also what SetOvenButton gives a ready button, so the blink alternates with
        // its steady look.
        m_ButtonImage->sprite = SpriteResources::Instance->m_ButtonColors[m_Flashing ? 11 : 1];
    }
}

// Called for a warm oven only. It keeps three clocks: the time since the last tap, the time to the
// next choice of shaking, and the time to the next loss of heat.
void QuestManager::CoolOven(float dt)
{
    using AnimID = ChozaAnimController::AnimID;
    const Oven& oven = m_Ovens[m_QuestIteration];
    m_CurTimeWithoutClicks += dt;
    const bool neglected = m_CurTimeWithoutClicks >= m_OvenNeglectedAfter;

    m_CurAnimCheckTime += dt;
    if (m_CurAnimCheckTime >= AnimCheckTime) {
        m_CurAnimCheckTime = 0;
        m_Controller->PlayAnimation(neglected ? AnimID::ShakeSoft : AnimID::Shake);
        if (neglected)
            AudioManager::Instance->SFXStoppableFadeout();
    }

    m_CurTimeToDecrease += dt;
    if (m_CurTimeToDecrease >= oven.secondsPerDegree) {
        // Zeroed rather than reduced by the period, so a long frame costs one step of heat at
        // most.
        m_CurTimeToDecrease = 0;
        // Heat 3 with a neglect loss of 5 stops at 0, not -2, which the test for exactly 0 below
        // relies on.
        m_MiniGameProgress = std::max(m_MiniGameProgress - (neglected ? m_NeglectedOvenLoss : 1), 0);
    }
    // Without the casts, integer division would show 30 of 40 as 0 instead of 0.75.
    m_Controller->UpdateBarValue(static_cast<float>(m_MiniGameProgress) / static_cast<float>(oven.goal));
    if (m_MiniGameProgress == 0)
        ResetOven();
}

// m_CurTimeWithoutClicks can stay as it is, since the tap that warms the oven clears it before
// CoolOven reads it.
void QuestManager::ResetOven()
{
    m_MiniGameProgress = 0;
    m_CurAnimCheckTime = 0;
    m_Controller->UpdateBarValue(0);
    m_Controller->PlayAnimation(ChozaAnimController::AnimID::Idle);
    AudioManager::Instance->StopSFXStoppable();
}

void QuestManager::UpdateButtons()
{
    const bool running = m_CurStatus == QuestStatus::InProgress;
    const bool complete = m_CurStatus == QuestStatus::Complete;
    m_SkipQuestBtn->interactable = running;
    // In other statuses, such as Animating, the panel keeps its last texts; only the skip button
    // has been updated by then. Disabled passes on, to be blanked below.
    if (!running && !complete && m_CurStatus != QuestStatus::Disabled)
        return;

    const int type = Index(m_CurQuestType);
    m_QuestDescription->SetText(running || complete ? LanguageData::GetLanguage("Quests", type) : "");
    m_QuestReward->SetText(running || complete ? GetRewardText() : "");
    m_QuestProgressLabel->SetText(running ? LanguageData::GetCounted("Label", ProgressLooks[type].label, m_NeededAmount)
                                          : "");
    m_QuestProgress->SetText(running ? fmt::format("{} {} / {}", GetInlineForQuest(m_CurQuestType),
                                                   To4DFormat(m_CurAmount), To4DFormat(m_NeededAmount))
                                     : "");
    SetOvenButton(complete, complete ? LanguageData::GetLanguage("Button", "complete") : "");
}

void QuestManager::SetOvenButton(bool ready, const std::string& label)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    m_QuestBtnLabel->SetText(label);
    m_CompleteButton->SetEnabled(ready);
    m_ButtonImage->sprite = ready ? sprites.m_ButtonColors[1] : sprites.m_InfoHolders[2];
}

void QuestManager::ActivateSkipBtn()
{
    const std::string price = std::to_string(GameData::Instance->m_ResetQuestCost);
    m_SkipBtnContent->SetText(WithIcon(InlineGraphID::CHILICOIN, price, DorvoColor::YELLOW));
    m_SkipQuestBtn_Header->SetText(LanguageData::GetLanguage("Button", "skip"));
    m_SkipQuestBtn->GetNode().SetActive(true);
}

// On the prize iteration the super pinata comes first and the coins follow after a plus sign;
// otherwise the coins stand alone.
std::string QuestManager::GetRewardText() const
{
    const std::string label = LanguageData::GetLanguage("Label", STR_REWARD);
    const int count = GetQuestCoins();
    const std::string coins = fmt::format("{}{} {}", count, GetInlineStr(InlineGraphID::CHILICOIN),
                                          LanguageData::GetCounted("Hut", STR_CHILI_COIN, count));
    if (m_QuestIteration == PrizeIteration)
        return fmt::format("{} {} {} +{}", label, GetInlineStr(InlineGraphID::PINATA_2),
                           LanguageData::GetLanguage("Hut", STR_SUPER_PINATA), coins);
    return fmt::format("{} {}", label, coins);
}

std::string QuestManager::GetInlineForQuest(QuestType type)
{
    return InRange(ProgressLooks, Index(type)) ? GetInlineStr(ProgressLooks[Index(type)].icon) : "";
}

} // namespace zanto
