/*
 * Sells a prestige level for premium coins and reveals it through a barrel that the player lifts
 * with a slider. The winner is drawn and its level applied as the popup opens, so the lifting
 * decides only when it is revealed. A barrel let go early drops back and can be lifted again; one
 * that reaches the top slams down, breaks and shows the winner. Closing cleans up and, for a first
 * level, takes the player to the restaurant.
 */
#include "progression/prestige/prestige_barrel_popup.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_data.h"
#include "core/text/count_forms.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/sky/manager_fx.h"
#include "engine/engine.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

constexpr float Gravity = 0.5f;
constexpr float SlamFactor = 7;
constexpr float MaxFallSpeed = 0.5f;
constexpr float DebrisDelay = 0.15f;
constexpr float ResultDelay = 2;

} // namespace

void PrestigeBarrelPopup::TryBuyBarrel()
{
    // Read once, so the check and the charge use the same price although the winner's level is
    // raised in between.
    const int price = UIPrestigeManager::Instance->M_PrestigeCost();
    if (!GameData::Instance->CanAffordPremium(static_cast<float>(price)))
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Chilicoins);
    else if (DisplayPrestigeBarrelPopup(false))
        GameData::Instance->SpendPremiumCoin(price);
}

bool PrestigeBarrelPopup::DisplayPrestigeBarrelPopup(bool _forced)
{
    const float delay =
        PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px540, PopUpColor::Color0, PopUpLayer::Bot, _forced);
    if (delay == PopUpManager::Refused)
        return false;
    UIPrestigeManager& prestige = *UIPrestigeManager::Instance;
    // Refreshes the odds that Choose draws from, so it has to run first.
    prestige.CalculateProbs();
    m_WinnerRest = prestige.m_DEBUG_FORCE_REST ? prestige.m_DEBUG_REST : Choose(prestige.M_PrestigeProbs);
    m_FirstLevel = prestige.UpdateRestaurant(m_WinnerRest);
    // Set before the delay is over, so that ForceQuit already works while the popup is still
    // opening.
    m_IsOpen = true;
    After(delay, [this] { ShowBarrel(); });
    return true;
}

void PrestigeBarrelPopup::ShowBarrel()
{
    Reinitialize();
    SetCanvasVisible(true);
}

void PrestigeBarrelPopup::Reinitialize()
{
    m_FreeFall = false;
    m_MaxHeight = false;
    m_BarrelSlider->interactable = true;
    m_BarrelSlider->SetValueSilently(0);
    // The silent reset leaves the shadow as it was, so it is updated by hand. This also hides the
    // instructions, which is why they are switched on only further down.
    CheckValue();
    m_BarrelAnimator->Play("Barrel_Idle");
    m_BarrelShadow->SetEnabled(true);
    m_BarrelScreen->Play();
    m_PrestigeInstructions->SetActive(true);

    ShowResult(false);
    m_HolderAnim->Play("PrestigeIcon_Idle");
    m_RestHolder->SetActive(false);
    m_PrestigeParticles->StopAndClear();
}

void PrestigeBarrelPopup::CheckValue()
{
    const float height = m_BarrelSlider->Value();
    m_BarrelShadow->color = Lerp(m_TintLowest, m_TintHighest, height);
    m_BarrelShadow->GetNode().SetScale(Lerp(m_ShadowScaleLowest, m_ShadowScaleHighest, height));
    m_PrestigeInstructions->SetActive(false);
    // Reaching the top is final: the slider stops taking input and the fall begins even with the
    // finger still down. The flag stays up until the barrel breaks, so this runs once per lift.
    if (!m_MaxHeight && height >= 1) {
        m_BarrelSlider->interactable = false;
        m_MaxHeight = true;
        m_FreeFall = true;
    }
}

// Catches a barrel in an ordinary fall and stops it, so the next fall starts from rest. One that
// has reached the top cannot be caught.
void PrestigeBarrelPopup::BarrelPressed()
{
    if (m_MaxHeight)
        return;
    m_FreeFall = false;
    m_DownSpeed = 0;
}

void PrestigeBarrelPopup::BarrelReleased()
{
    // The slider stays off from the top until the next Reinitialize, so letting go during the slam
    // or after the break starts no new fall.
    if (m_BarrelSlider->interactable)
        m_FreeFall = true;
}

void PrestigeBarrelPopup::OnFrame(float dt)
{
    if (!m_FreeFall)
        return;
    // With frames of 0.02 seconds the speed grows by 0.01 a frame, or by 0.07 in a slam, up to the
    // cap.
    m_DownSpeed = std::min(m_DownSpeed + Gravity * dt * (m_MaxHeight ? SlamFactor : 1), MaxFallSpeed);
    m_BarrelSlider->SetValue(m_BarrelSlider->Value() - m_DownSpeed);
    if (m_BarrelSlider->Value() <= 0)
        Land();
}

void PrestigeBarrelPopup::Land()
{
    m_FreeFall = false;
    m_BarrelSlider->SetValue(0);
    // Only a fall from the very top breaks the barrel. Any other landing brings the instructions
    // back for another try.
    if (m_MaxHeight) {
        AudioManager::Instance->PlaySFXSpecific(SFXID::BarrelExplode0);
        BreakBarrel();
    } else {
        AudioManager::Instance->PlaySFXSpecific(SFXID::BarrelHit0);
        m_BarrelDust->Play();
        m_PrestigeInstructions->SetActive(true);
    }
}

void PrestigeBarrelPopup::BreakBarrel()
{
    m_MaxHeight = false;
    m_BarrelScreen->StopAndClear();
    m_BarrelShadow->SetEnabled(false);
    m_BarrelAnimator->Play("Barrel_Destroyed");
    After(DebrisDelay, [this] { m_BarrelBits->Play(); });
    // The text is filled in below right away, but it and the OK button stay hidden until this
    // delay has passed.
    After(ResultDelay, [this] { ShowResult(true); });

    AudioManager::Instance->LoopSFXSpecific(SFXID::ItemPrize0);
    m_RestIcon->sprite = UIPrestigeManager::RestaurantIcon(m_WinnerRest);
    // The name and the phrase are joined without a space in languages that do not put one between
    // words.
    const bool spaced = SpacesWords(LanguageData::Instance()->GetImplemetedLanguage());
    m_PrestigeResult->SetText(CityBuilder::Instance->GetRestaurantName(m_WinnerRest) + (spaced ? " " : "")
                              + LanguageData::GetLanguage("EventPopups", "pres_pop2"));
    m_RestHolder->SetActive(true);
    m_HolderAnim->Play("PrestigeIcon_Win");
    m_PrestigeParticles->Play();
}

void PrestigeBarrelPopup::ShowResult(bool show)
{
    m_PrestigeBtnOK->GetNode().SetActive(show);
    m_PrestigeResult->SetEnabled(show);
}

void PrestigeBarrelPopup::ForceQuit()
{
    if (!m_IsOpen)
        return;
    ClosingPopupProcedure();
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

void PrestigeBarrelPopup::ClosingPopupProcedure()
{
    m_IsOpen = false;
    m_FreeFall = false;
    // Keeps debris or a result still waiting for its delay from turning up after the popup has
    // closed.
    StopRoutines();
    AudioManager::Instance->StopSFXLoop();
    m_BarrelScreen->StopAndClear();
    m_PrestigeParticles->StopAndClear();
    SetCanvasVisible(false);

    UIPrestigeManager::Instance->ShowBadge(m_WinnerRest);
    // The exchange clears the flag, so closing again does not repeat the visit.
    if (std::exchange(m_FirstLevel, false) && m_WinnerRest < CityBuilder::Instance->m_RestaurantCount)
        VisitWinner();
}

// The first level gives a restaurant a new look, which is worth the trip.
void PrestigeBarrelPopup::VisitWinner() const
{
    ManagerFX::Instance->Celebrate(SpecialFX::PRESTIGE, m_WinnerRest);
    CityBuilder::Instance->At(m_WinnerRest).m_Controller->UpdateVisuals();
    ManagerFX::Instance->DoFadeToWhite();
    UIOverlayManager::Instance->ButtonClicked(OverlayID::CloseAll);
    UIMapManager::Instance->VisitRestaurant(m_WinnerRest);
}

void PrestigeBarrelPopup::SetCanvasVisible(bool _visible)
{
    ShowCanvas(m_PrestigeCanvas, m_Raycaster, _visible);
}

} // namespace zanto
