#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zanto {

class DimmerCtrl;
class FlashingImage;
class GuideAnimController;
class ManoSwipe;
class ManoTap;
class TutorialPopup;
class UIMoreButtons;
class TUTOBase;
class TUTOAchievements;
class TUTOChefs;
class TUTOChoza;
class TUTOEdit;
class TUTOExtraCarne;
class TUTOFreeTacoTapper;
class TUTOGameReset;
class TUTOGodStatue;
class TUTOHELPBlocks;
class TUTOIngredients;
class TUTOMainMecs;
class TUTOMapPieces;
class TUTOMenu;
class TUTONotifPopup;
class TUTOPinata;
class TUTOPopupCityInfoBtn;
class TUTOPopupVideoAds;
class TUTOPrestige;
class TUTORelics;
class TUTOResetRitual;
class TUTOStats;
class TUTOZantaSuerte;
class TUTOZeroEnergy;

// The director of the tutorials. It holds the steps and what they share, answers whether a feature has been taught yet,
// shows the guide's pop-ups one at a time and runs the intro. To report an incident, include tutorials/tutorials.h.
class TutorialManager : public TacoBase, public Single<TutorialManager> {
public:
    struct GuidePopup {
        std::string name; // the text group of its pages
        BAnimID m_AnimIntro = BAnimID::Neutral;
        std::vector<BAnimID> m_AnimsPerWindow;
    };

    // Start-up, resume and reset
    void LoadTutorialFeatures(bool cameFromOffline);
    bool ShouldIgnorePause() const;
    bool ItsAResetIntroPart(int value) const;
    int GetTutoStatus() const;
    void ResetApplied();

    // What the lessons allow so far
    bool ItsAPopupPart() const;
    bool ChefsUnlocked() const;
    bool LuckyChanceUnlocked() const;
    bool ForcePrestigeFree() const;
    bool ForcePinataToGiveFiesta() const;
    bool ForceSuperPinataToGiveZantoTaco() const;
    bool CanGivePinatas() const;
    bool ForceIngredientToBeCilantro() const;
    bool CanPurchaseIngredients() const;
    bool RelicsDiscovered() const;
    bool IsPurchasingFirstCarne() const;
    bool ItsCactusUnlocked() const;
    bool CanDisplayCarneAviso() const;
    bool GetTutoVideoAdPopupPermission() const;
    bool GetTutoPopupCityInfoPermissions() const;
    bool IsMenuAlertNeeded() const;
    bool IsInIntroSequece() const { return m_OnIntroSequence; }
    // The guide is talking or a lesson holds the screen, so nothing else should take it.
    bool IsLessonRunning() const;

    // The guide's pop-ups. `popupID` counts from 1. A request made while one is showing is dropped.
    void DisplayGuidePopup(int popupID, TUTOBase* caller, GiftType type, bool forced, bool initialDelay);
    void OkButtonPressed();
    void ClosePopupProtocol();

    // The intro and its view of space, which the random events borrow
    void StartIntroSequence();
    void StartIntroSequenceAfterReset();
    void DisplaySpace(bool displayTaco);
    void HideSpace();
    void HideTopSpace();

    bool m_OnIntroSequence = false;
    bool m_OnTutorial = false;
    bool m_GiftFinished = false;

    // The steps
    TUTOMainMecs* m_TUTOMainMecs = nullptr;
    TUTOFreeTacoTapper* m_TUTO_FreeTacoTapper = nullptr;
    TUTOPinata* m_TUTOPinata = nullptr;
    TUTOEdit* m_TUTOEdit = nullptr;
    TUTOIngredients* m_TUTOIngredients = nullptr;
    TUTOChoza* m_TUTOChoza = nullptr;
    TUTOHELPBlocks* m_TUTOBlocks = nullptr;
    TUTOPopupVideoAds* m_TUTOPopupVideoAd = nullptr;
    TUTOPopupCityInfoBtn* m_TUTOPopupCityInfoBtn = nullptr;
    TUTOExtraCarne* m_TUTOExtraCarne = nullptr;
    TUTOZantaSuerte* m_TUTOZantaSuerte = nullptr;
    TUTOMenu* m_TUTOMenu = nullptr;
    TUTOStats* m_TUTOStats = nullptr;
    TUTOAchievements* m_TUTOAchievements = nullptr;
    TUTONotifPopup* m_TUTONotifPopup = nullptr;
    TUTOGameReset* m_TUTOGameReset = nullptr;
    TUTOChefs* m_TUTOChefs = nullptr;
    TUTOZeroEnergy* m_TUTOZeroEnergy = nullptr;
    TUTORelics* m_TUTORelics = nullptr;
    TUTOPrestige* m_TUTOPrestige = nullptr;
    TUTOMapPieces* m_TUTOMapPieces = nullptr;
    TUTOGodStatue* m_TUTOGodStatue = nullptr;
    TUTOResetRitual* m_TUTOResetRitual = nullptr;

    // The guide
    std::vector<GuidePopup> m_PopupsData;
    int m_LoyaltyID = 14;
    GuideAnimController* m_GuideController = nullptr;
    TutorialPopup* m_Popup = nullptr;

    // What the steps point with
    DimmerCtrl* m_DimmerCtrl = nullptr;
    ManoTap* m_Carne_ManoTap = nullptr;
    ManoTap* m_BuyCarne_ManoTap = nullptr;
    ManoTap* m_CloseBtn_ManoTap = nullptr;
    ManoTap* m_BuyRest0_ManoTap = nullptr;
    ManoTap* m_BuyRest1_ManoTap = nullptr;
    ManoTap* m_CityBtn_ManoTap = nullptr;
    ManoTap* m_FreeTacoTapper_ManoTap = nullptr;
    ManoTap* m_PinataBtn_ManoTap = nullptr;
    ManoTap* m_FreeSlotBtn_ManoTap = nullptr;
    ManoTap* m_SelectIngr_ManoTap = nullptr;
    ManoTap* m_InventoryUseIngrBtn_ManoTap = nullptr;
    ManoTap* m_RelicsOpen_ManoTap = nullptr;
    ManoTap* m_PrestigeBuyBtn_ManoTap = nullptr;
    ManoSwipe* m_Rest0_ManoSwipe = nullptr;

    // What the steps lock
    Button* m_ScoreLayerSwitchBtn = nullptr;
    Button* m_StoreBtn = nullptr;
    Image* m_StoreBtn_Icon = nullptr;
    Button* m_ButtonOptions = nullptr;
    Button* m_CarneBtn = nullptr;
    Image* m_CarneBtn_Icon = nullptr;
    UIMoreButtons* m_MenuButtons = nullptr;
    FlashingImage* m_MenuBtnAlert = nullptr;

    // The intro
    int m_MoonIntroSwipes = 3;
    float m_glowAnimTime = 1;
    Animator* m_TacoAnim = nullptr;
    Animator* m_GlowGrowAnim = nullptr;
    Node* m_GlowIntro = nullptr;
    ParticleSystem* m_StarParticles = nullptr;
    Animator* m_DragText = nullptr;
    Animator* m_Hand = nullptr;
    Image* m_HandRenderer = nullptr;
    Label* m_TextMeshRendere = nullptr;
    Camera* m_CameraHud = nullptr;
    Camera* m_CameraSlider = nullptr;
    Camera* m_CameraTacoUI = nullptr;
    Camera* m_IntroCamera = nullptr;
    Camera* m_3DTacoCamera = nullptr;
    std::uint64_t m_TortillaLayers = 0; // what the view of space keeps: the night, the tortilla and an event's jars
    // What stands on the taco table by day, and the filling of the taco on it.
    std::vector<Node*> m_TableCrockery;
    Node* m_TableFilling = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    bool IsScreenHeld() const;

    // In tutorial_manager_popups.cpp
    Routine DisplayPopup(int index, GiftType gift, bool forced, bool initialDelay);
    Routine DisplayLoyaltyPopup(bool forced, bool initialDelay);
    Routine WaitForTheFloor(bool initialDelay);
    Routine TurnPages(int index, bool loyalty);
    // Tells the step that asked for the pop-up, does what follows that, and lifts the obstruction if the step allows.
    void FinishPopup(int aux, const std::function<void()>& afterTelling = {});

    // In tutorial_manager_intro.cpp
    bool BeginIntro();
    Routine IntroSequence();
    Routine IntroSequenceAfterReset();
    Routine PlayIntro(bool firstRun);
    Routine WaitForSwipes();
    void SetGameCamerasEnabled(bool enabled);
    void ShowGlow();
    void DressTheTable();

    TUTOBase* m_Caller = nullptr;
    bool m_OkPressed = false;

    bool m_InputAllowed = true;
    int m_GlowState = 1;
    float m_RemainingGlowAnimTime = 0;
    double m_LastAmountOfDrags = 0;
    float m_CurTimeForDumbs = 0;
    float m_TimeForDumbs = 5;
};

} // namespace zanto
