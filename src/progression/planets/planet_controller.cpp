/*
 * Runs the perk tree's screen as a chain of timed steps driven by OnFrame: a fade from black, a
 * zoom in, free use, then a fade to purple that ends in Reload. Input stays blocked until the zoom
 * is done. A purchase starts here, but the planet itself decides whether it goes through, then
 * calls back to save it and to start the line animations whose progress this class keeps for the
 * planets to read. An index must mean the same planet, perk, sprite and saved flag throughout, so
 * a planet's place in m_AllPlanets has to equal its m_PlanetIdx.
 */
#include "progression/planets/planet_controller.h"

#include "core/audio/audio_manager.h"
#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/shared/signal_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "platform/prefs.h"
#include "progression/perks/perk_manager.h"
#include "progression/planets/camera_key_movement.h"
#include "progression/planets/close_perks_popup.h"
#include "progression/planets/planets.h"
#include "progression/ritual/cosmic_seeds.h"
#include "services/analytics/analytics_service.h"
#include "tutorials/guide/mano_tap.h"

namespace zanto {
namespace {

constexpr int Root = 0;
constexpr Color FadePurple{0.478f, 0.09f, 0.376f};

// Moves a progress towards 1 and tells whether it is there.
bool Advance(float& progress, float step)
{
    progress = std::min(progress + step, 1.0f);
    return progress >= 1;
}

} // namespace

void PlanetController::OnEnable()
{
    SignalManager::OnSignalEmission_Bool.Add(this,
                                             [this](eSignalTag tag, bool doReset) { CloseResetSpace(tag, doReset); });
}

void PlanetController::OnDisable()
{
    SignalManager::OnSignalEmission_Bool.Remove(this);
}

// Restores the m_IsBought flags first, because the selection's texts and the root's own FakeStart,
// which walks down the whole tree, both read them.
void PlanetController::FakeStart()
{
    ReadSavedData();
    PerkManager& perks = *PerkManager::Instance;
    // Counted afresh from the save in the loop below.
    perks.m_PerksUnlocked = 0;
    for (Planets* planet : m_AllPlanets) {
        planet->m_IsBought = m_Save[planet->m_PlanetIdx] == '1';
        if (planet->m_IsBought) {
            perks.BuyAPerk(planet->m_PlanetIdx);
            ++perks.m_PerksUnlocked;
        }
        planet->SelectThis(false);
    }
    // The hands show only while the root is the sole purchase. Selecting the root below does not
    // hide them.
    ShowHands(m_ParentPlanet->m_IsBought && perks.m_PerksUnlocked == 1);
    perks.ValidatePerksAchievements();
    m_previousSelected = -1;
    SelectOnePlanet(Root, false);
    m_ParentPlanet->FakeStart(true);
    OpenClosePerks(false);
}

void PlanetController::ReadSavedData()
{
    m_Save = SaveDataManager::Instance->GetPerksInfo();
    // Only ever grows: a save of "11" with five planets becomes "11000", so a planet added to the
    // tree starts unbought and SaveBuy has a place to write to.
    m_Save.resize(std::max(m_Save.size(), m_AllPlanets.size()), '0');
}

bool PlanetController::IsBought(int idx) const
{
    return InRange(m_AllPlanets, idx) && m_AllPlanets[idx]->m_IsBought;
}

bool PlanetController::CheckAchievementCompletion() const
{
    return std::ranges::all_of(m_AllPlanets, &Planets::m_IsBought);
}

void PlanetController::ShowPerks(std::function<void()> callback)
{
    // Kept for Reload, which runs it once the purple fade of a visit is over.
    OnSpaceExit = std::move(callback);
    ShowPerks(true);
}

void PlanetController::ShowPerks(bool inGameMode)
{
    m_IngameMode = inGameMode;
    // A restart on the planets comes back here, and must still say where the ritual's seeds went.
    m_RootPaidOnArrival = !inGameMode && platform::Prefs().GetInt(SaveKey::RootPaidOnArrival) == 1;
    OpenClosePerks(true);
    // Has to follow OpenClosePerks, which shows the canvas together with its raycaster. Taps and
    // camera movement stay off until StepZoom finishes.
    m_PerkRaycaster->SetEnabled(false);
    m_CamKeyMovement->EnableCamMovement(false);
    // Reads m_RootPaidOnArrival for the root's text, so that flag is set before it.
    Select(Root);
    WriteSeedCounter();

    SetZoom(1, 0);
    // The zoom waits for StepBlackFade to start it. Its length is the inverse of the speed: 2
    // gives half a second.
    m_Zooming = false;
    m_ZoomDuration = 1 / (inGameMode ? m_ZoomSpeedFast : m_ZoomSpeed);

    // An earlier visit ended with this image on and fully opaque.
    m_ImgFadeToPurple->SetEnabled(false);
    m_ImgFadeFromBlack->SetEnabled(true);
    m_ImgFadeFromBlack->color = Color::Black();
    m_FadeFromBlackETA = 0;
    m_FadingBlack = true;
}

void PlanetController::OpenClosePerks(bool enable)
{
    m_CamKeyMovement->EnableCameras(enable);
    m_CamKeyMovement->ResetCameraPos();
    ShowCanvas(m_PerkCanvas, m_PerkRaycaster, enable);
    m_PerksEnabled = enable;
}

// A visit leaves by signal, which SpaceManager answers by calling TryClosePerks. After a ritual
// the player is asked first, and the camera is held only if the question really appears;
// CloseResetSpace frees it again on a no.
void PlanetController::LeaveButton()
{
    if (m_IngameMode)
        SignalManager::EmmiSignal_Bool(eSignalTag::Btn_ShowSpace, false);
    else if (m_ClosePerksPopup->DisplayClosePerksPopup(false))
        m_CamKeyMovement->EnableCamMovement(false);
}

void PlanetController::CloseResetSpace(eSignalTag tag, bool doReset)
{
    // Only a ritual may end in the wiping of the run.
    if (tag != eSignalTag::Btn_DoSpaceReset || !m_PerksEnabled || m_IngameMode)
        return;
    m_ClosePerksPopup->ForceQuit();
    if (doReset)
        TryClosePerks();
    else
        m_CamKeyMovement->EnableCamMovement(true);
}

void PlanetController::TryClosePerks()
{
    // A second request during the fade would restart it and, after a ritual, run the reset
    // protocol twice.
    if (!m_PerksEnabled || m_FadingPurple)
        return;
    ClosePerks();
    if (!m_IngameMode) {
        // Must come after ClosePerks, which disables the movement that the flight needs in order
        // to advance. The run's data is reset as the fade begins, and the scene reloads when it
        // ends.
        MoveCameraTowardsFirstPerk();
        ClearPrefsForReset();
    }
}

void PlanetController::ClosePerks()
{
    m_CamKeyMovement->EnableCamMovement(false);
    m_PerkRaycaster->SetEnabled(false);
    m_ImgFadeToPurple->SetEnabled(true);
    m_ImgFadeToPurple->color = FadePurple.WithAlpha(0);
    m_FadeToPurpleETA = 0;
    m_FadingPurple = true;
}

void PlanetController::MoveCameraTowardsFirstPerk()
{
    Log::Info("CALLING: {}", "MoveCameraTowardsFirstPerk");
    m_CamKeyMovement->EnableCamMovement(true);
    m_CamKeyMovement->MoveTowardsPos(m_ParentPlanet->GetNode().Position());
}

void PlanetController::ClearPrefsForReset()
{
    GameData::Instance->DoResetProtocol();
}

void PlanetController::Reload()
{
    if (m_IngameMode) {
        // Closed before the callback runs, so that the callback finds m_PerksEnabled already
        // false.
        OpenClosePerks(false);
        if (OnSpaceExit)
            OnSpaceExit();
        return;
    }
    Log::Info("reloading scene, planet ctrl");
    GameData::Instance->ExitProtocol(false);
    Scene::Reload();
}

void PlanetController::SelectOnePlanet(int idx, bool mustSound)
{
    // Celebrate describes whatever is selected when the line arrives, so the selection must stay
    // on the planet being bought until then.
    if (m_AppearingLine)
        return;
    if (mustSound)
        AudioManager::Instance->PlaySFXSpecific(SFXID::BtnClick0);
    if (idx != Root)
        ShowHands(false);
    Select(idx);
}

void PlanetController::Select(int idx)
{
    // Set before ShowDescriptions, which takes the perk from it.
    m_previousSelected = idx;
    for (Planets* planet : m_AllPlanets)
        planet->SelectThis(planet->m_PlanetIdx == idx);
    ShowDescriptions(IsBought(idx));
}

// The caller says which side to show, because a planet counts as bought from the moment of
// purchase while its texts change only once the line has reached it. The unused pair of labels is
// emptied.
void PlanetController::ShowDescriptions(bool bought)
{
    const PerkManager& perks = *PerkManager::Instance;
    const std::string title = perks.GetPerkTitle(m_previousSelected);
    const std::string description = perks.GetPerkDescription(m_previousSelected);
    m_TextPerkPurchasedTitle->SetText(bought ? title : "");
    m_TextPerkPurchasedDesc->SetText(bought ? description : "");
    m_TextPerkForSaleTitle->SetText(bought ? "" : title);
    m_TextPerkForSaleDesc->SetText(bought ? "" : description);
    m_PerkIcon->sprite = SpriteResources::Instance->m_PerkSprites[m_previousSelected];

    const float cost = perks.m_Perks[m_previousSelected].m_PerkCost;
    m_TextOwned->SetEnabled(bought);
    // Seeds that the player did not spend himself are accounted for where they went.
    const bool paidOnArrival = m_RootPaidOnArrival && m_AllPlanets[m_previousSelected]->m_IsParent;
    m_TextOwned->SetText(paidOnArrival ? LanguageData::GetLanguage("Label", "sun_paid") + " " + SeedText(cost)
                                       : LanguageData::GetLanguage("Label", "perk_owned"));
    m_ButtonPurchasePerk->GetNode().SetActive(!bought);
    m_ButtonPurchasePerk->interactable = GameData::Instance->m_CosmicSeedAmount >= cost;
    m_TextBtnPurchaseCost->SetText(bought ? "" : SeedText(cost));
}

void PlanetController::TryBuy()
{
    Planets& planet = *m_AllPlanets[m_previousSelected];
    if (planet.m_IsBought || m_AppearingLine)
        return;

    // May refuse, for instance while the children of the last purchase are still fading in, so the
    // flag is checked again afterwards.
    planet.TryBuy();
    if (planet.m_IsBought) {
        PerkManager& perks = *PerkManager::Instance;
        // Only whole seeds are taken: a cost of 12.7 removes 12.
        GameData::Instance->m_CosmicSeedAmount -= std::trunc(perks.m_Perks[m_previousSelected].m_PerkCost);
        SaveDataManager::Instance->SaveCosmicSeedsAmount(GameData::Instance->m_CosmicSeedAmount);
        WriteSeedCounter();
        // Applied before the city and carne visuals are refreshed below, so that they can show the
        // new perk's effect.
        perks.BuyAPerk(m_previousSelected);
        ++perks.m_PerksUnlocked;
        // A discount counts at once, on the prices behind the planets too.
        CityBuilder::Instance->UpdatePurchasableVisuals();
        UICarneManager::Instance->UpdateCarneIcons();
    } else {
        Log::Error("Perk Purchase Failed!");
    }
    if (planet.m_IsParent)
        ShowHands(true);
    Log::Info("CALLING: {}", "TryBuy");
    m_CamKeyMovement->MoveTowardsPos(planet.GetNode().Position());
}

void PlanetController::SaveBuy(int idx)
{
    // The save holds one character per planet, '1' for bought, and is written out whole each time.
    m_Save[idx] = '1';
    SaveDataManager::Instance->SavePerksInfo(m_Save);
    auto& prefs = platform::Prefs();
    prefs.SetInt(SaveKey::PerksBoughtThisRun, SaturatingAdd(prefs.GetInt(SaveKey::PerksBoughtThisRun), 1));
    AnalyticsService::Instance()->LogEvent("PERK_PURCHASED",
                                           {{AnalyticParam::CUSTOM_TYPE, PerkManager::Instance->GetPerkTitle(idx)},
                                            {AnalyticParam::GAME_TIME, TimeManager::Instance->GetPlayedTime()}});
}

void PlanetController::ShowHands(bool show)
{
    for (ManoTap* hand : m_Manos)
        hand->Display(show, false);
}

void PlanetController::WriteSeedCounter()
{
    m_PlanetSeedCounter->SetText(SeedText(GameData::Instance->m_CosmicSeedAmount));
}

// The progress goes back to 0 because LINE_CONNECTED reads it, and the 1 left by the last purchase
// would make the new planet celebrate at once. The step of 0 passes the start values to the
// material without waiting for the next frame.
void PlanetController::StartLinking()
{
    m_AppearLineETA = 0;
    m_AppearingLine = true;
    StepLines(0);
}

// Works like StartLinking, for the alpha that all children of the bought planet share.
void PlanetController::StartAppearingInactive()
{
    m_AppearInactiveETA = 0;
    m_AppearingInactive = true;
    StepLines(0);
}

void PlanetController::OnFrame(float dt)
{
    if (!m_PerksEnabled)
        return;
    if (m_FadingBlack)
        StepBlackFade(dt);
    if (m_FadingPurple)
        StepPurpleFade(dt);
    if (m_Zooming)
        StepZoom(dt);
    StepLines(dt);
}

void PlanetController::StepBlackFade(float dt)
{
    m_FadingBlack = !Advance(m_FadeFromBlackETA, dt * (m_IngameMode ? m_FadeBlackSpeedFast : m_FadeBlackSpeed));
    m_ImgFadeFromBlack->SetAlpha(1 - m_FadeFromBlackETA);
    if (m_FadingBlack)
        return;
    m_ImgFadeFromBlack->SetEnabled(false);
    m_ZoomingETA = 0;
    m_Zooming = true;
}

void PlanetController::StepPurpleFade(float dt)
{
    m_FadingPurple = !Advance(m_FadeToPurpleETA, dt * (m_IngameMode ? m_FadePurpleSpeedFast : m_FadePurpleSpeed));
    m_ImgFadeToPurple->SetAlpha(m_FadeToPurpleETA);
    if (!m_FadingPurple)
        Reload();
}

void PlanetController::StepZoom(float dt)
{
    m_ZoomingETA = std::min(m_ZoomingETA + dt, m_ZoomDuration);
    // The slider runs from 1 to 0 with easing, while the interface fades in linearly.
    SetZoom(1 - QuadEaseInOut(m_ZoomingETA, 0, 1, m_ZoomDuration), m_ZoomingETA / m_ZoomDuration);
    if (m_ZoomingETA < m_ZoomDuration)
        return;
    m_Zooming = false;
    m_PerkRaycaster->SetEnabled(true);
    m_CamKeyMovement->EnableCamMovement(true);
    // Every SetZoom raises the camera's zooming flag through ChangeZoom, and touches are ignored
    // until it is cleared here.
    m_CamKeyMovement->StopZoom();
    // The first ritual always pays for the root, so it is bought without asking.
    if (!m_IngameMode && !m_ParentPlanet->m_IsBought) {
        // Set before TryBuy, which for the root writes the descriptions within the call. TryBuy
        // takes the root because ShowPerks selected it and no taps have been let in since.
        m_RootPaidOnArrival = true;
        platform::Prefs().SetInt(SaveKey::RootPaidOnArrival, 1);
        TryBuy();
    }
}

void PlanetController::SetZoom(float distance, float interfaceAlpha)
{
    // ChangeZoom reads the slider, so the value goes in first; being set silently, it needs the
    // call made by hand.
    m_ZoomSlider->SetValueSilently(distance);
    m_CamKeyMovement->ChangeZoom();
    m_GroupTop->alpha = interfaceAlpha;
    m_GroupBottom->alpha = interfaceAlpha;
}

void PlanetController::StepLines(float dt)
{
    // Wraps around at 1, so 0.95 plus a step of 0.1 goes on from 0.05 and the pattern keeps
    // moving.
    m_ETA1 = Repeat(m_ETA1 + m_Speed1 * dt, 1);
    m_ETA2 = Repeat(m_ETA2 + m_Speed2 * dt, 1);
    for (Material* line : {m_MatActiveLine, m_MatAppearingLine}) {
        line->SetFloat("_Disp1", m_ETA1);
        line->SetFloat("_Disp2", m_ETA2);
    }
    if (m_AppearingLine) {
        m_AppearingLine = !Advance(m_AppearLineETA, m_AppearLineSpeed * dt);
        // Two stages share one progress. With both times at 0.5, a progress of 0.25 gives 0.5 and
        // 0, and 0.75 gives 1 and 0.5. The second stage always ends at progress 1.
        m_MatAppearingLine->SetFloat("_Completion1", Clamp01(m_AppearLineETA / m_TimeForLine));
        m_MatAppearingLine->SetFloat("_Completion2", Clamp01((m_AppearLineETA - m_TimeForDots) / (1 - m_TimeForDots)));
    }
    if (m_AppearingInactive) {
        m_AppearingInactive = !Advance(m_AppearInactiveETA, m_AppearInactiveLineSpeed * dt);
        m_MatAppearingInactive->SetFloat("_TotalAlpha", m_AppearInactiveETA);
    }
}

// Goes from b to b + c over the duration d, which must not be 0, speeding up to the middle and
// slowing after it. With b 0, c 1 and d 1, a t of 0.25 gives 0.125 and 0.75 gives 0.875.
float PlanetController::QuadEaseInOut(float t, float b, float c, float d)
{
    const float u = t / (d / 2);
    return u < 1 ? c / 2 * u * u + b : -c / 2 * ((u - 1) * (u - 3) - 1) + b;
}

std::string PlanetController::ReplaceWithQuestionMarks(std::string_view text)
{
    std::string masked;
    for (const std::string& word : Split(text, ' '))
        masked += std::string(SplitCharacters(word).size(), '?') + ' ';
    return masked;
}

// The reload makes FakeStart build the tree again, since the flags in memory are left as they
// were.
void PlanetController::ResetPerks()
{
    platform::Prefs().DeleteKey(SaveKey::Perks);
    Scene::Reload();
}

// Not saved here; the next purchase writes the new amount. The purchase button follows at the next
// selection.
void PlanetController::SeedCheetos()
{
    GameData::Instance->m_CosmicSeedAmount += 100;
    WriteSeedCounter();
}

} // namespace zanto
