#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <string>
#include <vector>

namespace zanto {

class InventoryButton;

// Which list the inventory shows, and whether it was opened to browse or to fill a restaurant's slot.
enum class PermissionLevel { Ingredients_Taco, Relics_Taco, Ingredients_Slot, Relics_Slot, Perks_Taco };

// The inventory screen: pages of ingredients, relics or perks, to read about, to buy and to put into a slot.
class UIInventoryManager : public TacoBase, public Single<UIInventoryManager> {
public:
    using PermissionLevel = zanto::PermissionLevel;
    static constexpr int NoSelection = -2;

    // A button with a picture on it.
    struct IconButton {
        Button* button = nullptr;
        Image* face = nullptr;
        Image* icon = nullptr;
    };

    // Opening and closing
    void SetupUsageData(int slotID, int restID);
    void SetUpExternalInfo(int restaurantIdx, int slotIdx);
    void SetUpPermissionLevel(PermissionLevel permissionLv);
    void SetUpPermissionLevel(int permissionLv);
    void EnableInventoryBtns(bool enable);
    void OpeningOverlay();
    void ClosingOverlay();

    // The screen's buttons
    void ItemClick(int cell);
    void AddItemClick();
    void SubstractItemClick();
    void PurchaseClick();
    void UseCLick();
    void NextPageClick();
    void PreviousButtonClick();

    // Gifts and lessons
    void GiveFreeRelic(int indx);
    void PurchaseRelicForced(int relicID);
    void PurchaseRelicForced(RelicType relic);
    void TutoBtnDisable(bool disable);
    void DisableNavInvBtns(bool disable);

    int GetItemsAssigned() const { return m_ItemsAssigned; }
    int GetPageNum() const { return m_PageNum; }
    bool CameFromRestEditOverlay() const { return m_CameFromRestEditOverlay; }
    // The list of perks leads to the planets as well, since the ritual is out of reach early in a run.
    bool OffersThePlanets() const { return m_DataType == InventoryItemType::Perk; }

    InventoryItemType m_DataType{};
    int m_SelectedItemIdx = NoSelection;
    int m_ItemsAssigned = 0;
    int m_MaxItemsPerSlot = 3;
    bool m_OverlayDisplayed = false;
    bool m_UseDebug = false; // shortens the pages
    int m_DebugMaxPerPage = 8;

    // The scene
    Canvas* m_OverlayCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_Title = nullptr;
    Image* m_ListBG = nullptr;
    Label* m_CurrencyText = nullptr;
    std::vector<InventoryButton*> m_ItemButtons;
    std::vector<ParticleSystem*> m_RelicParticles;
    IconButton m_NextPage;
    IconButton m_PreviousPage;
    Label* m_PageLabel = nullptr;
    IconButton m_ToIngredients;
    IconButton m_ToRelics;
    Label* m_Header = nullptr;
    Label* m_ShortDescription = nullptr;
    Label* m_LongDescription = nullptr;
    Node* m_AmountControls = nullptr;
    Button* m_PlusBtn = nullptr;
    Button* m_MinusBtn = nullptr;
    Label* m_AmountText = nullptr;
    Button* m_ActionBtn = nullptr;
    Label* m_ActionText = nullptr;
    Button* m_PurchaseBtn = nullptr;
    Label* m_PurchaseLabel = nullptr;
    Label* m_PurchaseCost = nullptr;

private:
    // The list
    void LoadFirstPage();
    int CountItems() const;
    void TurnPage(int step);
    void RefreshVisualButtons();
    void RefreshSelectedStatus();
    void SetPageButtons(bool previous, bool next);
    void SetOverlaySwitchButtons();

    // The selection
    bool HasSelection() const { return m_SelectedItemIdx >= 0; }
    void RefreshLayout();
    void RefreshListArea();
    void RefreshActionButton();
    void RefreshPurchaseButton();
    void RefreshDataBox();
    void RefreshItemAssigned();
    int MostAssignable() const;
    bool CanUseSelection() const;
    void RefreshAfterPurchase();
    bool GrantRelic(int relicID, bool free);
    bool PlaceRelic();
    bool PlaceIngredient();
    Routine TryHideOverlay();

    bool m_CameFromRestEditOverlay = false;
    int m_RestaurantSelected = 0;
    int m_SlotSelected = 0;
    bool m_BtnToRelicPermission = false;
    int m_BtnSelectedIdx = NoSelection;
    int m_MaxButtonsPerPage = 0;
    int m_MaxButtonsToDisplay = 0;
    int m_MaxPossiblePages = 0;
    int m_PageNum = 0;
};

} // namespace zanto
