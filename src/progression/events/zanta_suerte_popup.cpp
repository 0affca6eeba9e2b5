/*
 * Shows the outcome of a random event and hands the player's choice back to EventManager.
 * UpdatePanelInfo fills texts, icons and button places first, and DisplayPopup then reveals the
 * panel and checks whether a video can be offered. Accepting, paying chili coins or asking for
 * another event each report the choice, close the panel and only then let EventManager act. The
 * video button merely starts the advert and leaves the panel as it is.
 */
#include "progression/events/zanta_suerte_popup.h"

#include "core/audio/audio_manager.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/tutorial_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

using enum TacoEventType;

// The text keys, from the first event on.
constexpr std::array m_EventNames{"zanto_taco",    "chili_coins", "fiesta",      "gourmet_tacos",
                                  "raining_tacos", "eclipse",     "bandido1",    "desastre",
                                  "taco_taxes",    "bandido2",    "taco_tapper", "pinata_time"};

constexpr std::array RetryLooks{7, 8}; // of the shared button colours

std::string Caption(std::string_view key)
{
    return LanguageData::GetLanguage("Button", key);
}

} // namespace

void ZantaSuertePopup::OnFirstFrame()
{
    // Has to be read before UpdatePanelInfo first resizes the button, because later calls restore
    // this size from here.
    m_OKBtnSize = m_AcceptButton->GetNode().Size();
}

void ZantaSuertePopup::UpdatePanelInfo(TacoEventType type, float value, bool positive, bool enableExtra)
{
    m_EventType = type;
    m_BonusValue = value;
    m_PositiveEvent = positive;

    // An event that gives chili coins is not offered a doubling paid in chili coins.
    const bool premium = type != CHILI_COINS;
    EnablePremBtn(premium);
    // The flags serve as indices 0 and 1: a chili-coin event with a retry offer uses
    // m_Places[0][1].
    const ButtonPlaces& places = m_Places[premium][enableExtra];
    // Without the chili-coin button the accept button pairs with the video button.
    m_AcceptButton->GetNode().SetSize(premium ? m_OKBtnSize : m_FreeButton->GetNode().Size());
    m_AcceptButton->GetNode().SetPosition(places.accept);
    m_FreeButton->GetNode().SetPosition(places.video);
    m_ExtraZantaSuerteButton->GetNode().SetPosition(places.retry);
    m_ExtraZantaSuerteButton->GetNode().SetActive(enableExtra);
    // Ends the blinking left from an earlier fill, so that two loops never drive the same button.
    StopRoutines();
    if (enableExtra)
        Start(ShowExtraZantaSuerteAnimation());

    const SpriteResources& sprites = *SpriteResources::Instance;
    // The sprite and text tables begin at the first event, so they run one behind the enumeration.
    // The type must be a real event, since NONE has no entry.
    const int index = Index(type) - 1;
    m_EventIcon->sprite = type == TACOTAPPER ? sprites.m_TacoTapperSprites[GameData::Instance->m_TacoTapLevel]
                                             : sprites.m_EventIcons[index];
    m_EventHeader->sprite = sprites.m_EventLabels[index];
    m_EventTitle->SetText(LanguageData::GetLanguage("EventTitles", m_EventNames[index]));
    // These three have no value line, so their description takes the three-line label instead.
    FillEventPopupData(type != RAINING_TACOS && type != ACCIDENTE && type != TACOTAPPER);
}

void ZantaSuertePopup::EnablePremBtn(bool enable)
{
    m_PremButton->GetNode().SetActive(enable);
    m_PremiumContent->SetText(std::to_string(GameData::Instance->m_DoubleEventCost)
                              + GetInlineStr(InlineGraphID::CHILICOIN));
}

void ZantaSuertePopup::FillEventPopupData(bool useBonusHolder)
{
    m_TargetIcon->sprite = TargetSprite();
    // An empty sprite means that the event has no particular target, and its frame is hidden.
    m_TargetHolder->SetActive(static_cast<bool>(m_TargetIcon->sprite));

    const std::string description = LanguageData::GetLanguage("EventPopups", m_EventNames[Index(m_EventType) - 1]);
    m_EventDescription2Lines->SetText(useBonusHolder ? description : "");
    m_EventDescription3Lines->SetText(useBonusHolder ? "" : description);

    m_BonusHolder->SetActive(useBonusHolder);
    m_BonusHeader->SetText(LanguageData::GetLanguage(STR_LABEL, m_PositiveEvent ? "bonus:" : STR_EFFECT));
    m_BonusContent->SetText(EventManager::Instance->GetBonusContent(m_EventType));
}

// The same float is an index whose meaning depends on the event: 3.0 picks ingredient 3 for
// BANDIDO_1, but restaurant 3 for ACCIDENTE and RAINING_TACOS. For other types it is an amount,
// not an index, and no sprite is returned.
Sprite ZantaSuertePopup::TargetSprite() const
{
    if (m_EventType == BANDIDO_1)
        return SpriteResources::Instance->m_IngredientRedux[static_cast<int>(m_BonusValue)];
    if (m_EventType == ACCIDENTE || m_EventType == RAINING_TACOS)
        return UIPrestigeManager::RestaurantIcon(static_cast<int>(m_BonusValue));
    return {};
}

Routine ZantaSuertePopup::ShowExtraZantaSuerteAnimation()
{
    // Swaps the two looks every second and never ends by itself; StopRoutines in DisplayPopup or
    // UpdatePanelInfo stops it.
    for (;;) {
        for (const int look : RetryLooks) {
            m_ExtraZantaSuerteButton->GetImage()->sprite = SpriteResources::Instance->m_ButtonColors[look];
            co_await Seconds(1);
        }
    }
}

void ZantaSuertePopup::DisplayPopup(bool show, bool positiveFX, bool showPrem)
{
    ShowCanvas(m_CanvasResults, m_RayCaster, show);
    // Hiding ignores the other two arguments, which is why ClosePopup can pass anything for them.
    if (!show) {
        StopRoutines();
        for (ParticleSystem* particles : {m_PrizeParticles, m_PenaltyParticles})
            particles->StopAndClear();
        return;
    }
    m_PrizeAnimator->Play();
    (positiveFX ? m_PrizeParticles : m_PenaltyParticles)->Play();

    const std::string offer = Caption(positiveFX ? "double" : "skip");
    // Availability is taken once, at the moment of showing. Without a video the button cannot be
    // pressed, and its two labels together carry the refusal.
    const bool video = AdManager::Instance->IsAvailable();
    // Only the heading depends on showPrem; whether the button itself is there was settled by
    // EnablePremBtn.
    m_PremiumHeader->SetText(showPrem ? offer : "");
    m_FreeButton->interactable = video;
    m_FreeHeader->SetText(video ? offer : Caption("not"));
    m_FreeContent->SetText(Caption(video ? "free" : "available"));
}

void ZantaSuertePopup::ClosePopup()
{
    AudioManager::Instance->StopSFXLoop();
    DisplayPopup(false, false, true);
    PopUpManager::Instance->TryHidePopup(PopUpLayer::Bot, true);
    TutorialManager::Instance->m_GuideController->HideGuide();
}

void ZantaSuertePopup::AcceptButton()
{
    // The report describes the event being shown, so it goes out before ApplyEvent acts on that
    // event.
    EventManager::Instance->ReportChoice(m_PositiveEvent ? "POSITIVE" : "NEGATIVE");
    ClosePopup();
    EventManager::Instance->ApplyEvent(false);
    SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TalismanSuerte, 0, m_PositiveEvent);
}

// Neither closes the panel nor applies the event here, so the other choices remain if no video is
// watched.
void ZantaSuertePopup::FreeButton()
{
    if (TutorialManager::Instance->GetTutoVideoAdPopupPermission())
        PopUpManager::Instance->DisplayVideoAdTuto(false);
    else
        AdManager::Instance->TryShowVideoAd(false);
}

void ZantaSuertePopup::PremiumButton()
{
    // The coins are taken first. If they do not suffice, the store offer opens and the method
    // returns with the event unsettled, so the player can still accept it plainly.
    if (!GameData::Instance->SpendPremiumCoin(GameData::Instance->m_DoubleEventCost)) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Mid, CoinType::MiniPremiumStore);
        return;
    }
    EventManager::Instance->ReportChoice(m_PositiveEvent ? "POSITIVE_COIN" : "NEGATIVE_COIN");
    EventManager::Instance->DisplayGuide(true);
    ClosePopup();
    EventManager::Instance->ApplyEvent(true);
}

void ZantaSuertePopup::ExtraButton()
{
    EventManager::Instance->ReportChoice("EXTRA");
    ClosePopup();
    // The refused event is not applied; IgnoreEvent takes the place of ApplyEvent.
    EventManager::Instance->IgnoreEvent();
}

} // namespace zanto
