// The hut world: its quests and their card.
#include "scene/build_scene.h"

#include "core/effects/flashing_image.h"
#include "core/effects/text_mesh_animated.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "progression/quests/quest_manager.h"
#include "scene/hut/hut_garden.h"
#include "scene/kit/balance.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"

namespace zanto::scene {
namespace {

// Builds the hut screen and gives the QuestManager its numbers and its widgets. BuildHut creates a
// hidden sheet, reads the "quests" balance, then adds the garden, the quest card and an alert on
// the shell's hut button. The card's height and foot also decide how high the garden's ground
// lies. Clicks on the card go to the QuestManager, which holds pointers to the texts and buttons
// it has to update. The Shell and SpriteResources must exist before BuildHut runs.
constexpr Vec2 CardSize{300, 136};
constexpr float CardBottom = Band::Bottom + Band::Belt + 2;

void ReadBalance(QuestManager& quests)
{
    const Table balance = Balance("quests");
    quests.m_ChilicoinsPerQuest = balance.Int("coins_per_quest", Positive);
    ReadInto(quests.m_ForcedQuestsAmounts, balance, "first_targets", Positive);

    for (int type = 0; type < QuestManager::QuestTypeCount; ++type) {
        QuestManager::Quest& quest = quests.m_Quests[type];
        // The enum's name doubles as the key under "sizes", so renaming a quest type means
        // renaming its table as well.
        quest.name = EnumName(static_cast<QuestType>(type));
        const Table sizes = balance.Sub("sizes").Sub(quest.name);
        quest.m_Values = sizes.Floats("values");
        // The number of values read just before sets the number of weights required: four sizes
        // need four weights, each of them positive.
        quest.m_Difficulty = sizes.Ints("weights", static_cast<int>(quest.m_Values.size()), Positive);
        if (quest.m_Values.empty())
            sizes.Reject("values", "needs at least one size");
    }

    const Table types = balance.Sub("types");
    quests.m_QuestWeight = types.Int("weight", Positive);
    quests.m_ChilicoinsLeftForQuest = types.Int("chili_coins_left");
    quests.m_UpgradesLeftForQuest = types.Int("level_ups_left");

    const Table city = balance.Sub("city");
    const Table dividers = city.Sub("dividers");
    // The growth figures are all held to Positive, which keeps zero out of numbers that the table
    // calls dividers.
    quests.m_CityGrowth = {.levelUps = city.Float("level_ups_per_restaurant", Positive),
                           .ingredients = dividers.Float("UseIngredient", Positive),
                           .wakeUps = dividers.Float("WakeUpRestaurant", Positive),
                           .happiness = dividers.Float("IncreaseHappy", Positive),
                           .luck = dividers.Float("ActivateLucky", Positive)};

    const Table oven = balance.Sub("oven");
    // Asks for CycleLength stages, because the loop below uses the same index for m_Ovens.
    const std::vector<Table> stages = oven.Tables("stages", QuestManager::CycleLength);
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        QuestManager::Oven& stageOven = quests.m_Ovens[stage];
        stageOven.goal = stages[stage].Int("goal", Positive);
        // The goal has to be read first, since it caps the first tap: a goal of 50 allows 1 to 50.
        // The cast is there because a braced list does not accept an implicit conversion from a
        // run-time integer to a floating-point number.
        stageOven.firstTap = stages[stage].Int("first_tap", {1, static_cast<double>(stageOven.goal)});
        stageOven.secondsPerDegree = stages[stage].Float("seconds_per_degree", Positive);
    }
    quests.m_OvenTapHeat = oven.Int("tap", Positive);
    quests.m_OvenNeglectedAfter = oven.Float("neglected_after");
    // The loss is written in the table as a positive amount.
    quests.m_NeglectedOvenLoss = oven.Int("neglected_loss", Positive);
}

void BuildQuestCard(Node& hut, QuestManager& quests)
{
    // The position is that of the card's centre, so half the height is added to put its foot
    // exactly at CardBottom.
    Node& card = MakeSurface(hut, "quest", Surface::Card, {{0, CardBottom + CardSize.y / 2}, CardSize, Anchor::Bottom})
                     .GetNode();
    MakePlaque(card, "title", {"Hut", "title"}, {{0, 4}, {120, 28}, Anchor::Top});
    quests.m_QuestDescription =
        &AddAnimatedText(MakeStrong(card, "description", {}, {{0, -32}, {276, 38}, Anchor::Top}, 15));
    quests.m_QuestReward =
        &AddAnimatedText(MakeText(card, "reward", {}, {{0, -62}, {276, 20}, Anchor::Top}, 13, Palette::Cinnamon));

    // The same patch shows the progress, and turns into the oven's button when the quest is done.
    const KitButton oven = MakeButton(card, "oven",
                                      {.at = {-41, 36},
                                       .size = {194, 46},
                                       .anchor = Anchor::Bottom,
                                       .labelled = true,
                                       .textSize = 19,
                                       .sound = SFXGroups::None});
    oven.OnClick([&quests] { quests.CompleteButtonClick(); });
    quests.m_CompleteButton = &oven.button;
    quests.m_ButtonImage = &oven.face;
    // There is a label to dereference because the button was made with .labelled set.
    quests.m_QuestBtnLabel = &AddAnimatedText(*oven.label);
    // Progress and unit are two lines on the same face as the label, so they are meant to
    // alternate with it and not to appear at the same time.
    quests.m_QuestProgress = &AddAnimatedText(MakeTitle(oven.node, "progress", {}, {{0, 7}, {180, 24}}, 18));
    quests.m_QuestProgressLabel = &AddAnimatedText(MakeTitle(oven.node, "unit", {}, {{0, -12}, {180, 14}}, 11));

    // The oven button ends at -41 + 97 = 56 and this one begins at 100 - 38 = 62, a gap of 6. Both
    // stay 12 inside the card's edges.
    const KitButton skip =
        MakeButton(card, "skip", {.at = {100, 36}, .size = {76, 46}, .anchor = Anchor::Bottom, .look = Look::Premium});
    skip.OnClick([&quests] { quests.RefreshQuestClick(); });
    // Starts inactive, so the button stays out of sight until something activates its node.
    skip.node.SetActive(false);
    GreyWhenLocked(skip.button, Look::Premium);
    // The price and the balance are looked up whenever the check runs, so a changed
    // m_ResetQuestCost counts without rebuilding the button.
    GreyWhenShort(skip.button, skip.face, [] {
        return GameData::Instance->CanAffordPremium(static_cast<float>(GameData::Instance->m_ResetQuestCost));
    });
    quests.m_SkipQuestBtn = &skip.button;
    quests.m_SkipQuestBtn_Header = &MakeTitle(skip.node, "header", {}, {{0, 11}, {68, 16}}, 13);
    quests.m_SkipBtnContent = &MakeTitle(skip.node, "price", {}, {{0, -6}, {68, 20}}, 16);
}

// The alert hangs from the shell's button and not from the hut sheet, so it can be seen while the
// sheet is hidden.
void BuildAlert(Node& hutButton, QuestManager& quests)
{
    Image& alert = MakePicture(hutButton, "alert", "icons/alert", {{-7, -5}, {22, 22}, Anchor::TopRight});
    // Only the image is switched off; the node stays active along with the pulse and the
    // FlashingImage on it.
    alert.SetEnabled(false);
    Pulse(alert.GetNode(), 0.18f, 0.7f);
    quests.m_AlertImage = &alert;
    quests.m_AlertFlash = &alert.GetNode().Add<FlashingImage>();
    quests.m_AlertFlash->m_Img = &alert;
}

} // namespace

void BuildHut(Stage& stage)
{
    const Sheet hut = stage.NewSheet(stage.NewPass("hut", Depth::Hut), "hut").SetVisible(false);
    auto& quests = stage.Manager<QuestManager>("quests");
    quests.m_OverlayCanvas = &hut.canvas;
    quests.m_GraphRay = &hut.raycaster;
    ReadBalance(quests);

    // The ground begins 22 above the top edge of the card, before any extra for taller screens, so
    // the card does not cover the house.
    quests.m_Controller = &BuildHutGarden(hut.node, CardBottom + CardSize.y + 22);
    BuildQuestCard(hut.node, quests);
    BuildAlert(*stage.Get<Shell>().hut.node, quests);
    // One mercury sprite for each stage of the cycle, in the same number as the ovens read above.
    SpriteResources::Instance->m_ChozaBarColors = Sprites("hut/mercury", QuestManager::CycleLength);
}

} // namespace zanto::scene
