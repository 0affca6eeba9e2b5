#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <array>
#include <string>

namespace zanto {

class FlashingImage;
class Restaurant;
class UI_KitchenRest;

// The kitchen's two tabs.
enum class RestInfo { RestEdit, SalsaEdit };

// The kitchen: the overlay that shows one restaurant's level, chef and bonus slots, and sells level-ups and slots.
class UIRestaurantEditManager : public TacoBase, public Single<UIRestaurantEditManager> {
public:
    // Values of m_Layout: how much of the kitchen the lessons have opened.
    static constexpr int LayoutWithChef = 1;
    static constexpr int LayoutWithSlots = 2;

    // Opening and closing
    void OpeningOverlay(bool clearAssignationFlags);
    void ClosingOverlay(bool tryShowParticles);
    void RestaurantClick(int idx);
    void ShowRestInfo(RestInfo tab);
    void ShowRestInfo(int tab);
    void OnTick();

    // Buttons
    void UpgradeClick();
    void SlotClick(int idx);
    // The "+" on an empty slot's plate answers as the slot's button; no other plate buys or removes anything.
    void PlateClick(int idx);
    void HappyHintClick();

    // What a slot's button stands for, which its look, its ink and its answer to a tap all follow: the chili coins
    // that it charges now (0 where it is free or charges nothing), and whether the slot is at work, with an ingredient
    // or with a relic that holds the open time. A slot at work has no button, and shows its time on a plaque.
    int SlotButtonPrice(int idx) const;
    bool IsSlotAtWork(int idx) const;

    // For the inventory and the lessons
    void MarkSlotNewlyAdded(int indx, bool isNew);
    void LockEditButtons(bool upgradeBtn, bool slot0, bool slot1, bool slot2);
    void SetupLayout(int layout) { m_Layout = layout; }
    void LoadRestaurantData();
    void UpdateUpgradeArrows();
    void UpdateSlotsInfo();
    void SetupInventoryBtns();

    int m_RestaurantSelected = 0;
    bool m_UpdatingRestaurant = false;
    int m_Layout = 0;

    // Set by the scene: the frame
    Canvas* m_OverlayCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    std::array<CanvasGroup*, 2> m_InfoCanvasGs{};
    Label* m_Title = nullptr;
    Image* m_RestaurantIcon = nullptr;
    UI_KitchenRest* m_ChefKitchen = nullptr;
    UI_KitchenRest* m_ChefKitchenSalsa = nullptr;

    // The restaurant tab
    Label* m_Description = nullptr;
    Label* m_LuckyHeader = nullptr;
    Label* m_LuckyChance = nullptr;
    Label* m_OpenTimeHeader = nullptr;
    Label* m_OpenTime = nullptr;
    Label* m_ProductionHeader = nullptr;
    Label* m_BaseLabel = nullptr;
    Label* m_BaseProduction = nullptr;
    Label* m_NextLevelLabel = nullptr;
    Label* m_NextLevelProduction = nullptr;
    Label* m_UpgradeHeader = nullptr;
    Label* m_UpgradePrice = nullptr;
    Button* m_UpgradeButton = nullptr;
    Image* m_UpgradeButtonImage = nullptr;
    Sprite m_UpgradeLook; // while a level can be bought
    Image* m_UpgradeArrow = nullptr;
    FlashingImage* m_ArrowFlash = nullptr;

    // Its chef section
    Label* m_ChefHeader = nullptr;
    Image* m_ChefIcon = nullptr;
    Node* m_ChefArrow = nullptr;
    Node* m_HappinessHolder = nullptr;
    Label* m_HappinessHeader = nullptr;
    Label* m_Happiness = nullptr;
    Node* m_OfflineHolder = nullptr;
    Label* m_OfflineHeader = nullptr;
    Label* m_OfflineShare = nullptr;
    Node* m_ChefInstructionsHolder = nullptr;
    Label* m_ChefInstructions = nullptr;
    Node* m_HappyHintHolder = nullptr;
    Label* m_HappyHint = nullptr;

    // The salsa tab
    Label* m_SalsaBonus = nullptr;
    Node* m_SalsaInstructionsHolder = nullptr;
    Label* m_SalsaInstructions = nullptr;
    Node* m_SlotInstructionsHolder = nullptr;
    Label* m_SlotInstructions = nullptr;
    std::array<Image*, 3> m_SlotIcons{};
    std::array<Button*, 3> m_SlotButtons{};
    std::array<Image*, 3> m_SlotButtonImages{};
    Sprite m_SlotPurchaseLook; // a slot's button while it is for sale
    std::array<Image*, 3> m_SlotPlaques{};
    std::array<Label*, 3> m_SlotsTitle{};
    std::array<Label*, 3> m_SlotsContent{};

protected:
    void OnFirstFrame() override;

private:
    // Places in the shared table of button faces
    static constexpr int UseButtonColor = 6;
    static constexpr int UnusableButtonColor = 4;

    Restaurant& Selected() const;
    void LoadLanguage();
    Routine TryHideOverlay();

    void ShowLevelSection();
    void ShowChefSection();
    void ShowSalsaSection();
    void ShowLiveFigures();
    void UpdateUpgradeArrow(bool enabled);
    void UpdateGlobalPercentage();
    std::string GetLuckyChanceStr() const;
    std::string GetHappinessIcon() const;

    void DisplaySlot(int idx, bool offered);
    // An empty button sprite means that the slot has no button now.
    void DrawSlot(int idx, Sprite picture, Sprite button, const std::string& title, const std::string& content);
    void DisplaySlotLocked(int idx);
    void DisplaySlotEmpty(int idx);
    void DisplaySlotIngredient(int idxSlot, int ingrIdx, bool onHold);
    void DisplaySlotRelic(int idxSlot);
    void DisplayInstructions(bool show);

    void BuySlot(int idx);
    void OpenInventoryFor(int idx);
    void ReleaseRelic(int idx);
    int GetRestaurantItemIdx(int resIndex, int slotIdx) const;

    void DisplayHintInfo(bool setVisible);
    void UpdateHintInfo();

    std::array<bool, 3> m_SlotNewlyAdded{};
    float m_GlobalIngrBonus = 1;
    float m_LastGlobalIngrBonus = -1;
    bool m_isHappyHintVisible = false;
    int m_HintCooldown = 0;
    RoutineHandle m_Hiding;
};

} // namespace zanto
