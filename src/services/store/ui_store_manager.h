#pragma once

#include "core/base/taco_base.h"
#include "progression/pinatas/pinata_types.h"

#include <array>

namespace zanto {

class TacoLegacyAnimController;

enum class StoreScreen { Boosts, Premium, PremiumPermanent, Prestige };

// The store overlay with its screens, and the four boosts. Taking a boost only remembers it and starts its cooldown:
// the golden piñata that follows spends the coins and applies it.
class UIStoreManager : public TacoBase, public Single<UIStoreManager> {
public:
    static constexpr int BoostCount = 4;
    template <class T>
    using PerBoost = std::array<T, BoostCount>; // by BoostPrize

    // Start, tick and exit
    void Initialize();
    void SetupBoostItemsData();
    void ReadTicksSave();
    void StoreTick();
    void ExitProtocol() { SaveCooldowns(); }
    void ClearBoostTick();
    std::string GetBoostsSaveStr() const;

    // Boosts
    void BuyBoostClick(int idx);
    void BuyBoostNoStore(int idx);
    void GiveABoostItemForFree(int idx);
    void SetUpItem(int idx);
    void EnableHappinessDependentItems(bool enable);
    bool IfHavePermissionToModifyInfo(int idx) const;

    // Amounts
    double GetZantoTacoAmount() const;
    float GetZantoTacoMult() const { return m_ZantoTacoBoostMult; }
    int GetBoostCost() const { return m_SelectedCost; }
    BoostPrize GetPrizeType() const { return m_PrizeType; }
    int GetNewDawnCost() const { return m_BoostItemsCosts[Index(BoostPrize::NewDawn)]; }
    double GetBasicPackTacoAmount() const;

    // Screens
    void DisplayStore();
    void DisplayBoostStore();
    void DisplayPremiumStore(bool consumables);
    void DisplayPrestige();
    void EnablePrestigeButton(bool enabled);
    void PrestigeMoveToDescription();
    void MakeLSAdaptation(float offset) { m_PrestigePosTarget += offset; }

    // For the overlay state machine
    void OpeningNewStoreOverlay();
    void OpeningOverlay();
    void OverlayUpAnimFinished();
    void ClosingOverlay();
    bool OverlayDisplayed() const { return m_OverlayDisplayed; }

    // Balance
    PerBoost<int> m_BoostItemsCosts{};
    PerBoost<int> m_ButtonCooldownTicks{};
    float m_ZantoTacoBoostMult = 0;
    int m_CarnavalHappiness = 0;
    int m_BasicPackMult = 6000;
    float m_BasicPackRestMult = 0.2f;

    // State
    PerBoost<int> m_ButtonRemainingTicks{};
    int m_SelectedCost = 0;
    BoostPrize m_PrizeType = BoostPrize::NewDawn;
    bool m_OverlayDisplayed = false;
    bool m_IsStoreVisible = false; // the boost screen is showing
    bool m_PrestigeBtnPermission = true;

    // The boost entries
    static constexpr PerBoost<const char*> m_BoostSubgroups{"nuevo_dia", "zanto_taco", "fiesta3", "carnaval"};
    PerBoost<Button*> m_ButtonRefs{};
    PerBoost<Image*> m_ButtonVisualRefs{};
    Sprite m_BoostOnSaleLook; // a boost's button while it can be bought
    PerBoost<Label*> m_BonusTextPurchaseBtn{};
    PerBoost<Label*> m_BonusTextCosts{};
    PerBoost<Label*> m_BonusTextDescriptions{};

    // The panel. Each screen scrolls in a view of its own.
    TacoLegacyAnimController* m_SliderUIAnimator = nullptr;
    Camera* m_SliderCamera = nullptr;
    Canvas* m_StaticCanvas = nullptr;
    Image* m_OverlayHeader = nullptr;
    Label* m_OverlayTitle = nullptr;
    ScrollView* m_BoostStoreContent = nullptr;
    ScrollView* m_PremiumConsStoreContent = nullptr;
    ScrollView* m_PrestigeContent = nullptr;
    float m_PrestigePosTarget = 545; // how far down the prestige screen its description lies

    // The screens
    Canvas* m_BoostCanvas = nullptr;
    Canvas* m_PremiumConsCanvas = nullptr;
    Canvas* m_PrestigeCanvas = nullptr;
    CanvasGroup* m_BoostCanvasGroup = nullptr;
    CanvasGroup* m_PremiumConsCanvasGroup = nullptr;
    CanvasGroup* m_PrestigeCanvasGroup = nullptr;
    std::array<Raycaster*, 3> m_GraphRays{}; // prestige, premium, boosts

    // The tabs
    Button* m_BoostStoreBtn = nullptr;
    Button* m_PremiumConsStoreBtn = nullptr;
    Button* m_PrestigeBtn = nullptr;
    Image* m_BoostStoreBtnIcon = nullptr;
    Image* m_PremiumConsStoreIcon = nullptr;
    Image* m_PrestigeIcon = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_PrestigeMoveSpeed = 25; // units a frame

    // ui_store_boosts.cpp
    bool SelectBoost(int idx);
    void SaveCooldowns() const;
    void RefreshBoostButton(int idx);
    void EnableBoostButton(int idx);
    void DisableBoostButton(int idx);
    void ShowBoostUnavailable(int idx);
    void ShowCooldown(int idx);
    void RefreshCooldownTexts();

    // ui_store_manager.cpp
    void SetDisplays(StoreScreen screen);
    void SetTabs(StoreScreen screen);
    void SetVisibleOverlay(StoreScreen screen);
    void ResetOverlaySlider();
    void EnableOnlyRaycaster(int index);
    void SyncOverlayAnimations(bool up);
    void DisableCanvasGrRaycast(bool usable);
    void DisableStore();
    Routine TryHideOverlay();

    bool m_PrestigeMoving = false;
    bool m_CooldownsLoaded = false;
};

} // namespace zanto
