#pragma once

#include "core/base/scene_list.h"
#include "core/base/taco_base.h"

#include <string>

namespace zanto {

using SpriteList = SceneList<Sprite>;

// A landscape at one phase of the day.
struct LSSprites {
    Sprite m_Sky{};
    Sprite m_City{};
    Color m_SkyBottomColor{};
};

struct LSResources {
    SceneList<LSSprites> m_LSTransitions{}; // by LandscapeState
};

// The frames of one item's waving flag.
struct IngredientFlags {
    SpriteList m_Flag{};
};

// The registry of sprites that the rules choose among, and of the palette behind colour tags. Each screen fills in its
// own.
class SpriteResources : public TacoBase, public Single<SpriteResources> {
public:
    using LSSprites = zanto::LSSprites;
    using LSResources = zanto::LSResources;
    using IngredientFlags = zanto::IngredientFlags;

    // The palette, by DorvoColor. It is fixed, so that texts can be coloured without a scene.
    static const SceneList<Color> m_DorvoColorPalette;
    static std::string GetHexColor(int index);

    const SpriteList& m_ChefIcons() const { return m_RestChefs; }

    // Landscapes and sky
    SceneList<LSResources> m_LandscapResources; // by LandscapeType
    SceneList<Color> m_SkyTints;                // by LandscapeState
    SpriteList m_FloorResources;

    // Restaurants
    SpriteList m_ForSaleRestaurants;
    SpriteList m_SpriteRestaurants;
    SpriteList m_PrestigeRestaurants;
    SpriteList m_RelicRestaurants;
    Sprite m_LegacyRestaurantForSale;
    Sprite m_LegacyRestaurantNormal;
    Sprite m_LegacyRestaurantPrestige;
    Sprite m_LegacyRestaurantIcon;
    SpriteList m_RestaurantIcons;
    SpriteList m_RestChefs;
    SpriteList m_RestChefsBig;
    SpriteList m_IngrSlotStatus;
    Sprite m_MaxUpgradeButton;
    Sprite m_MapIcon_Sleep;
    Sprite m_MapIcon_OnSale_Gift;
    Sprite m_MapIcon_OnSale;
    Sprite m_MapIcon_Gift;
    Sprite m_CityIcon;

    // Carnes and tacos
    SpriteList m_CarneSmallPieces;
    SpriteList m_CarneVeggetables;
    SpriteList m_Carnes;
    SpriteList m_CarneIcons;
    SpriteList m_FlyingTacos;
    SpriteList m_TacoDrop;
    Sprite m_TacoPrize;
    SpriteList m_Numbers;
    SpriteList m_NumberNames;

    // Ingredients, relics, perks and the inventory
    SpriteList m_IngredientSprites;
    SpriteList m_IngredientRedux;
    SpriteList m_IngredientsIcons;
    SceneList<IngredientFlags> m_IngredientFlags;
    SceneList<IngredientFlags> m_RelicFlags;
    SpriteList m_FlagDown;
    SceneList<Color> m_FlagDownColors;
    SpriteList m_RelicsSprites;
    SpriteList m_RelicIcons;
    Sprite m_RelicLocked;
    SpriteList m_PerkSprites;
    Sprite m_PerkMistery;
    SpriteList m_SalsaIcons;
    SpriteList m_InventoryContainer;
    SpriteList m_InventoryBGs;
    SpriteList m_Arrows;
    Sprite m_EmptySprite;

    // Events, fiestas, piñatas and quests
    SpriteList m_EventIcons;
    SpriteList m_AlternativeEventIcons;
    SpriteList m_EventLabels;
    SpriteList m_FiestaLabels;
    SpriteList m_FiestaMultipliers;
    SpriteList m_PinataSprites;
    SpriteList m_NPinataPrizes;
    SpriteList m_SPinataPrizes;
    SpriteList m_BoostPrizes;
    SpriteList m_NPinataLabels;
    SpriteList m_SPinataLabels;
    SpriteList m_BoostLabels;
    SpriteList m_PrestigeIcons;
    SpriteList m_QuestBtnIcons;
    SpriteList m_ChozaBarColors;
    SpriteList m_CityGifts;

    // The store
    SpriteList m_StoreLabels;
    SpriteList m_PremiumItems;
    SpriteList m_PremiumItemsHeaders;
    SpriteList m_TacoTapperSprites;
    SpriteList m_BoostStoreIcons;
    SpriteList m_PremiumConsIcons;
    SpriteList m_PremiumPermIcons;
    SpriteList m_SuggestableProductsHeaders;
    SpriteList m_LoyaltyIcons;

    // Achievements and game services
    SpriteList m_LockedAchievements;
    SpriteList m_UnlockedAchievements;
    SpriteList m_AchievementLevelsBig;
    SpriteList m_AchievementLevelsSmall;
    Sprite m_AchievementHasStars;
    Sprite m_CrispEmpty;
    Sprite m_LeaderboardsBtn;
    Sprite m_AchievementsBtn;

    // The interface's frame
    SpriteList m_NavBtns;
    SpriteList m_ButtonColors;
    SpriteList m_InfoHolders;
    SpriteList m_PopupHolders;
    SpriteList m_Locks;
    SpriteList m_WelcomeLabels;
    SpriteList m_AvisosSprites;
    SpriteList m_TutoHands;
    SpriteList m_GuideSprites;
};

} // namespace zanto
