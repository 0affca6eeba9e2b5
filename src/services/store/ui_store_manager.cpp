// The overlay half of UIStoreManager: its screens, its tabs and its coming and going.
#include "services/store/ui_store_manager.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "services/store/premium_store_manager.h"
#include "services/store/store_look.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/taco_legacy_anim_controller.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// Into m_GraphRays
constexpr int NoRays = -1;
// These three must match the order in which m_GraphRays is filled.
constexpr int PrestigeRays = 0;
constexpr int PremiumRays = 1;
constexpr int BoostRays = 2;

// Into each tab's list of icons
enum class TabIcon { Normal, Current, Locked };

constexpr std::array ScreenTitles{"boosts", "premium", "premium", "prestige"}; // by StoreScreen

} // namespace

void UIStoreManager::DisplayStore()
{
    // The current world picks the screen: boosts over the tortilla, premium over the city and the
    // choza. In another world nothing is displayed.
    const Worlds world = UIDisplayController::Instance->m_curWorld;
    if (world == Worlds::Tortilla)
        DisplayBoostStore();
    else if (world == Worlds::City || world == Worlds::Choza)
        DisplayPremiumStore(true);
}

void UIStoreManager::DisplayBoostStore()
{
    EnableOnlyRaycaster(BoostRays);
    UIContextualBeltsManager::Instance->ShowBelt(eContextualBelts::StoreScreen);
    SetDisplays(StoreScreen::Boosts);
    // StoreTick leaves these texts alone while the screen is hidden, so they are brought up to
    // date here rather than up to a tick later.
    RefreshCooldownTexts();
    m_IsStoreVisible = true;
}

void UIStoreManager::DisplayPremiumStore(bool consumables)
{
    EnableOnlyRaycaster(PremiumRays);
    UIContextualBeltsManager::Instance->ShowBelt(eContextualBelts::StoreScreen);
    if (consumables)
        PremiumStoreManager::Instance->RefreshData();
    SetDisplays(consumables ? StoreScreen::Premium : StoreScreen::PremiumPermanent);
    m_IsStoreVisible = false;
}

void UIStoreManager::DisplayPrestige()
{
    UIPrestigeManager::Instance->RefreshValues();
    SetDisplays(StoreScreen::Prestige);
    // Cleared on leaving the boosts, so that StoreTick stops rewriting countdowns nobody sees.
    m_IsStoreVisible = false;
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Prestige);
}

void UIStoreManager::EnablePrestigeButton(bool enabled)
{
    // Remembered because SetTabs applies it again at each change of screen; a lock set once
    // therefore outlasts switching tabs.
    m_PrestigeBtnPermission = enabled;
    m_PrestigeBtn->interactable = enabled;
    Wear(m_PrestigeBtn->GetImage(), enabled ? StoreLook::Prestige : StoreLook::Locked);
    m_PrestigeIcon->sprite = SpriteResources::Instance->m_PrestigeIcons[enabled ? TabIcon::Normal : TabIcon::Locked];
}

void UIStoreManager::SetDisplays(StoreScreen screen)
{
    SetTabs(screen);
    SetVisibleOverlay(screen);
    m_OverlayHeader->sprite = SpriteResources::Instance->m_StoreLabels[screen];
    m_OverlayTitle->SetText(LanguageData::GetLanguage("StoreScreens", ScreenTitles[Index(screen)]));
    if (screen == StoreScreen::Prestige)
        UIPrestigeManager::Instance->DoProbs();
    // Whatever screen comes up starts at its top, and a glide under way on the prestige screen is
    // dropped.
    ResetOverlaySlider();
}

void UIStoreManager::SetTabs(StoreScreen screen)
{
    const bool onBoosts = screen == StoreScreen::Boosts;
    const bool onPremium = screen == StoreScreen::Premium;
    m_BoostStoreBtn->interactable = !onBoosts;
    m_PremiumConsStoreBtn->interactable = !onPremium;
    // Passes the stored permission back in, which restores the button's look and icon without
    // changing whether it is allowed.
    EnablePrestigeButton(m_PrestigeBtnPermission);
    if (screen == StoreScreen::Prestige)
        return;

    const SpriteResources& sprites = *SpriteResources::Instance;
    Wear(m_BoostStoreBtn->GetImage(), onBoosts ? StoreLook::Unavailable : StoreLook::ToBoosts);
    Wear(m_PremiumConsStoreBtn->GetImage(), onPremium ? StoreLook::Unavailable : StoreLook::ToPremium);
    m_BoostStoreBtnIcon->sprite = sprites.m_BoostStoreIcons[onBoosts ? TabIcon::Current : TabIcon::Normal];
    m_PremiumConsStoreIcon->sprite = sprites.m_PremiumConsIcons[onPremium ? TabIcon::Current : TabIcon::Normal];
}

void UIStoreManager::SetVisibleOverlay(StoreScreen screen)
{
    // The group is switched along with its canvas, so a hidden screen is not left usable.
    const auto show = [](Canvas* canvas, CanvasGroup* group, bool shown) {
        canvas->SetEnabled(shown);
        group->SetUsable(shown);
    };
    show(m_BoostCanvas, m_BoostCanvasGroup, screen == StoreScreen::Boosts);
    show(m_PremiumConsCanvas, m_PremiumConsCanvasGroup, screen == StoreScreen::Premium);
    show(m_PrestigeCanvas, m_PrestigeCanvasGroup, screen == StoreScreen::Prestige);
    // DisableStore sets this alpha to 0 when the store is hidden, so showing the screen has to
    // bring it back.
    m_PrestigeCanvasGroup->alpha = screen == StoreScreen::Prestige ? 1 : 0;
}

void UIStoreManager::ResetOverlaySlider()
{
    // Without this, OnFrame would carry on gliding from the top that is set below. A scroll value
    // of 1 is the top, 0 the bottom.
    m_PrestigeMoving = false;
    for (ScrollView* view : {m_BoostStoreContent, m_PremiumConsStoreContent, m_PrestigeContent})
        view->SetValue(1);
}

void UIStoreManager::EnableOnlyRaycaster(int index)
{
    // NoRays matches no index and so switches them all off.
    for (int i = 0; InRange(m_GraphRays, i); ++i)
        m_GraphRays[i]->SetEnabled(i == index);
}

void UIStoreManager::PrestigeMoveToDescription()
{
    // Only starts the glide; OnFrame moves the view a step each frame until the description is
    // reached.
    m_PrestigeMoving = true;
}

void UIStoreManager::OnFrame(float /*dt*/)
{
    if (!m_PrestigeMoving)
        return;
    // How far the content can scroll. Content 1400 high in a view of 800 travels 600, so a target
    // of 545 stands; from the top the depth goes 25, 50 and so on, and the 22nd frame is cut to
    // 545 and ends the glide.
    const float travel = m_PrestigeContent->Content().Size().y - m_PrestigeContent->GetNode().Size().y;
    const float target = std::min(m_PrestigePosTarget, travel);
    const float depth = std::min((1 - m_PrestigeContent->Value()) * travel + m_PrestigeMoveSpeed, target);
    m_PrestigeMoving = depth < target;
    // Content no taller than its view has nothing to scroll: the glide ends in its first frame,
    // and the division by zero is avoided.
    if (travel > 0)
        m_PrestigeContent->SetValue(1 - depth / travel);
}

void UIStoreManager::OpeningNewStoreOverlay()
{
    SyncOverlayAnimations(true);
    // Also tells a TryHideOverlay still waiting from an earlier closing to leave the store alone.
    m_OverlayDisplayed = true;
    UIOverlayManager::Instance->TurnOnBG(OverlayID::Store);
    m_SliderCamera->SetEnabled(true);
}

void UIStoreManager::OpeningOverlay()
{
    ResetOverlaySlider();
    m_StaticCanvas->SetEnabled(true);
    // DisplayPrestige picks no raycaster itself, so its own is the one on at the start; the boost
    // and premium screens switch to theirs.
    EnableOnlyRaycaster(PrestigeRays);
    OpeningNewStoreOverlay();
}

void UIStoreManager::OverlayUpAnimFinished()
{
    // Waits for the end of the slide, as the world's camera has to draw while the panel is still
    // moving. SyncOverlayAnimations turns it on again when the closing slide starts.
    UIDisplayController::Instance->m_Taco3DCamera->SetEnabled(false);
}

void UIStoreManager::ClosingOverlay()
{
    SyncOverlayAnimations(false);
    ResetOverlaySlider();
    EnableOnlyRaycaster(NoRays);
    DisableCanvasGrRaycast(false);
    // Must be cleared before the routine below looks at it, or the routine would take the store
    // for reopened and never hide it.
    m_OverlayDisplayed = false;
    m_IsStoreVisible = false;
    Start(TryHideOverlay());
}

void UIStoreManager::SyncOverlayAnimations(bool up)
{
    m_SliderUIAnimator->Play(up ? AnimID::OverlayUp : AnimID::OverlayDown);
    if (!up)
        UIDisplayController::Instance->m_Taco3DCamera->SetEnabled(true);
}

// The argument is the state to set, so false is what switches the two groups off. The prestige
// group is left to DisableStore.
void UIStoreManager::DisableCanvasGrRaycast(bool usable)
{
    m_BoostCanvasGroup->SetUsable(usable);
    m_PremiumConsCanvasGroup->SetUsable(usable);
}

Routine UIStoreManager::TryHideOverlay()
{
    // The canvases and the slider camera stay on during this delay, so the panel can still be seen
    // sliding down.
    co_await Seconds(UIOverlayManager::Instance->m_overlayDelay);
    // The store was opened again during the delay; going on would blank the screen that has just
    // come up.
    if (m_OverlayDisplayed)
        co_return;
    DisableStore();
    m_SliderCamera->SetEnabled(false);
    UIOverlayManager::Instance->TurnOffBG(OverlayID::Store);
}

void UIStoreManager::DisableStore()
{
    for (Canvas* canvas : {m_BoostCanvas, m_PremiumConsCanvas, m_PrestigeCanvas})
        canvas->SetEnabled(false);
    // Canvas, group and alpha are all undone here, and SetVisibleOverlay sets all three again when
    // the prestige screen is next shown.
    m_PrestigeCanvasGroup->SetUsable(false);
    m_PrestigeCanvasGroup->alpha = 0;
}

} // namespace zanto
