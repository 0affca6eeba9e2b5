/*
 * Fills, shows and closes the pop-up that offers a free spell for a video. The tapper calls
 * UpdatePanelInfo before the window opens and DisplayPopup(true) once it has opened. ClosePopup
 * undoes all of it, both when the player declines and when the spell is about to start.
 */
#include "economy/tappers/free_taco_tapper_popup.h"

#include "core/audio/audio_manager.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/adverts/ad_manager.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/tutorial_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

void FreeTacoTapperPopup::DisplayPopup(bool show)
{
    ShowCanvas(m_CanvasFreeTacoTapperPopup, m_RayCaster, show);
    if (show) {
        m_PrizeAnimator->Play();
        m_PrizeParticles->Play();
        LabelButtons();
    } else {
        m_PrizeParticles->StopAndClear();
    }
}

void FreeTacoTapperPopup::LabelButtons()
{
    // Read once for each showing, so button and labels agree: either the watch label or the two
    // that say no video is available are filled, and the others are blanked.
    const bool available = AdManager::Instance->IsAvailable();
    const auto write = [](Label* label, const char* key, bool shown) {
        label->SetText(shown ? LanguageData::GetLanguage("Button", key) : "");
    };
    m_VideoAddButton->interactable = available;
    write(m_WatchContent, "watch", available);
    write(m_NotHeader, "not", !available);
    write(m_NotContent, "available", !available);
    write(m_CancelContent, "close", true);
}

void FreeTacoTapperPopup::UpdatePanelInfo()
{
    m_EventIcon->sprite = SpriteResources::Instance->m_TacoTapperSprites[GameData::Instance->m_TacoTapLevel];
    m_EventIcon->SetNaturalSize();
    // The label pictures begin with the event type of index 1, so each picture sits one place
    // below its type.
    m_EventHeader->sprite = SpriteResources::Instance->m_EventLabels[Index(TacoEventType::TACOTAPPER) - 1];
    m_EventTitle->SetText(LanguageData::GetLanguage("FreeTacoTapper", "header"));
    FillEventPopupData(false);
}

// A bonus plate would leave room for only two lines.
void FreeTacoTapperPopup::FillEventPopupData(bool useBonusHolder)
{
    const std::string text = LanguageData::GetLanguage("FreeTacoTapper", "popup_text");
    // Both labels are written each time, so text from an earlier call cannot remain in the other
    // one.
    m_EventDescription2Lines->SetText(useBonusHolder ? text : "");
    m_EventDescription3Lines->SetText(useBonusHolder ? "" : text);
}

void FreeTacoTapperPopup::FreeButton()
{
    // This only asks for the video; the spell starts in the tapper's ApplyTacoTapperByVideoAdd.
    AdManager::Instance->TryShowVideoAd(false);
}

void FreeTacoTapperPopup::ClosePopup()
{
    AudioManager::Instance->StopSFXLoop();
    DisplayPopup(false);
    PopUpManager::Instance->TryHidePopup(PopUpLayer::Bot, true);
    TutorialManager::Instance->m_GuideController->HideGuide();
    // Raised by the tapper's OnClick before the offer opens.
    AdManager::Instance->m_FreeTacoTapperVideoAd = false;
}

} // namespace zanto
