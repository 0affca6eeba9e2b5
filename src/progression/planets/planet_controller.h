#pragma once

#include "core/base/taco_base.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

class CameraKeyMovement;
class ClosePerksPopup;
class ManoTap;
class Planets;
enum class eSignalTag;

// The perk tree's screen: selection, purchase and the saved flags. Leaving it after a ritual clears the run and reloads
// the scene; leaving a visit simply returns to the game.
class PlanetController : public TacoBase, public Single<PlanetController> {
public:
    // Reads the bought planets and applies their perks. Once per scene load.
    void FakeStart();
    bool IsBought(int idx) const;
    bool CheckAchievementCompletion() const;

    // Opening and leaving
    void ShowPerks(std::function<void()> callback);
    void ShowPerks(bool inGameMode);
    void LeaveButton();
    void CloseResetSpace(eSignalTag tag, bool doReset);
    void TryClosePerks();
    void ClosePerks();
    void OpenClosePerks(bool enable);
    void MoveCameraTowardsFirstPerk();
    void ClearPrefsForReset();
    void Reload();

    // Selecting and buying
    void SelectOnePlanet(int idx, bool mustSound);
    void ShowDescriptions(bool bought);
    void TryBuy();
    void SaveBuy(int idx);

    // A purchase draws the line to its planet, then fades the planet's children in.
    void StartLinking();
    void StartAppearingInactive();
    bool IS_APPEARING() const { return m_AppearingLine; }
    bool IS_INACTIVE_APPEARING() const { return m_AppearingInactive; }
    bool LINE_CONNECTED() const { return m_AppearLineETA / m_TimeForLine >= 1; }
    float INACTIVE_APPEARING_COMPLETION() const { return m_AppearInactiveETA; }

    static float QuadEaseInOut(float t, float b, float c, float d);
    static std::string ReplaceWithQuestionMarks(std::string_view text);

    // Debug aids
    void ResetPerks();
    void SeedCheetos();

    std::vector<Planets*> m_AllPlanets;
    Planets* m_ParentPlanet = nullptr;
    CameraKeyMovement* m_CamKeyMovement = nullptr;
    ClosePerksPopup* m_ClosePerksPopup = nullptr;
    std::vector<ManoTap*> m_Manos;

    Canvas* m_PerkCanvas = nullptr;
    Raycaster* m_PerkRaycaster = nullptr;
    CanvasGroup* m_GroupTop = nullptr;
    CanvasGroup* m_GroupBottom = nullptr;
    Label* m_TextPerkPurchasedTitle = nullptr;
    Label* m_TextPerkPurchasedDesc = nullptr;
    Label* m_TextPerkForSaleTitle = nullptr;
    Label* m_TextPerkForSaleDesc = nullptr;
    Label* m_TextOwned = nullptr;
    Label* m_TextBtnPurchaseCost = nullptr;
    Label* m_PlanetSeedCounter = nullptr;
    Image* m_PerkIcon = nullptr;
    Button* m_ButtonPurchasePerk = nullptr;
    Slider* m_ZoomSlider = nullptr; // 1 far, 0 near
    Image* m_ImgFadeFromBlack = nullptr;
    Image* m_ImgFadeToPurple = nullptr;

    Material* m_MatActiveLine = nullptr;
    Material* m_MatAppearingLine = nullptr;
    Material* m_MatInactiveLine = nullptr;
    Material* m_MatAppearingInactive = nullptr;

    // Speeds, per second; the fast ones serve a visit.
    float m_FadeBlackSpeed = 1;
    float m_FadeBlackSpeedFast = 1;
    float m_FadePurpleSpeed = 1;
    float m_FadePurpleSpeedFast = 1;
    float m_ZoomSpeed = 1;
    float m_ZoomSpeedFast = 1;
    float m_Speed1 = 1;
    float m_Speed2 = 1;
    float m_AppearLineSpeed = 1;
    float m_AppearInactiveLineSpeed = 1;
    float m_TimeForLine = 0.5f;
    float m_TimeForDots = 0.5f;

    bool m_IngameMode = false;
    // The ritual's seeds paid for the root as the screen opened; saved until the run ends.
    bool m_RootPaidOnArrival = false;
    bool m_PerksEnabled = false;
    int m_previousSelected = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float dt) override;

private:
    void ReadSavedData();
    void ShowHands(bool show);
    void WriteSeedCounter();
    void Select(int idx);
    void SetZoom(float distance, float interfaceAlpha);
    void StepBlackFade(float dt);
    void StepPurpleFade(float dt);
    void StepZoom(float dt);
    void StepLines(float dt);

    std::function<void()> OnSpaceExit;
    std::string m_Save;

    bool m_FadingBlack = false;
    bool m_FadingPurple = false;
    bool m_Zooming = false;
    bool m_AppearingLine = false;
    bool m_AppearingInactive = false;
    float m_FadeFromBlackETA = 0;
    float m_FadeToPurpleETA = 0;
    float m_ZoomingETA = 0;
    float m_ZoomDuration = 1;
    float m_AppearLineETA = 0;
    float m_AppearInactiveETA = 0;
    float m_ETA1 = 0;
    float m_ETA2 = 0;
};

} // namespace zanto
