#pragma once

// The vocabulary that all of the game shares. Many of these values are saved or index a list of the scene, so members
// are only ever added at the end. A member named MAX is a count, not a value.
namespace zanto {

// Text and looks

// The palette behind colour tags.
enum class DorvoColor { WHITE, CREAM, BLUESKY, REDPASTEL, PINK, GREEN, RED, GREENPASTEL, YELLOW, SILVER, MUSTARD, MAX };

// The pictures that can stand inside a text.
enum class InlineGraphID {
    TACO,
    TACODOUBLE,
    TPSTACO,
    SUNTACO,
    TORTILLA,
    TACODROP,
    SALSABONUS,
    SUNBONUS,
    COUNTDOWN,
    CLOCK,
    OPENTIME,
    CHILICOIN,
    EARNINGS,
    HAPPY_3,
    HAPPY_2,
    HAPPY_1,
    RECIPE,
    INGREDIENT,
    RELIC,
    PERK,
    PRESTIGE,
    CHEFS,
    LEVEL,
    LEVELUP,
    LUCKY,
    SWIPE,
    PINATA_1,
    PINATA_2,
    QUEST,
    RITUAL,
    SEED,
    SEEDDOUBLE,
    MEDAL,
    TAPPER_1,
    TAPPER_2,
    TAPPER_3,
    TAPPER_4,
    SUERTE,
    RESTAURANT,
    FIESTA,
    COLLECT,
    COUNTDOWN_2,
    SALSABONUS_2,
    CHILICOIN_BIG,
    MAX,
};

// How a statistic is written.
enum class PrintType { TimeFormat, To4Digits, Percentage, Limited, MAX };

enum class UnitType { SECONDS, NONE };

enum class EnableState { Enabled, InUse, Blocked };

// What the loading overlay's fade image is doing; MAX is idle.
enum class FadeType { WhiteFadeIn, WhiteFadeOut, PotsFadeIn, PotsFadeOut, MAX };

// The guide character's animations.
enum class BAnimID {
    Thinking,
    Surprised,
    Advising,
    Neutral,
    Laughing,
    LaughingTalk,
    Chewing,
    HoldingTaco,
    HoldingTacoBite,
    EatingTaco,
    ThumbsUp,
    Worried,
    Sad,
    Fiesta1,
    Fiesta2,
    EventGood1,
    EventGood2,
    EventGood3,
    EventBad1,
    EventBad2,
    EventBad3,
    NeutralFrame,
    NONE,
};

// Screens and pop-ups

// Which world's navigation button is selected.
enum class ButtonState { Taco, City, Choza, None };

enum class eContextualBelts { TacoScreen, ChozaScreen, CityScreen, KitchenScreen, StoreScreen };

enum class CoinType { Chilicoins, Tacos, MiniPremiumStore };

enum class PopupRankType { None, MoreSlots, NewDawn, MoreCoins, MAX };

// An outcome told in a pop-up. The member's name is the key of its text.
enum class ErrorType {
    CancelVideoAd = 1,
    NoVideosAvailable = 2,
    SuccessVideoAdPinata = 4,
    SuccessVideoAdEvent = 5,
    GameSaveSuccess = 9,
    GameSaveFail = 10,
    GameLoadFail = 11,
    GameSaveNFound = 12,
    Ignore = 13,
    SuccessVideoAdFreeTacoTapper = 14,
};

enum class GiftType {
    map1,
    map2,
    map3,
    relic,
    restaurant,
    ingredient,
    chef,
    prestige,
    pinata,
    freetacotapper,
    resetritual,
    none = 100,
};

// The city

enum class RestaurantGroup { ALPHA, BRAVO, CHARLIE, DELTA, ECHO, FOXTROT, GOLF, HOTEL, INDIA, JULIET };

enum class LandscapeType { CAMPO, PUEBLO, LAGO, CIUDAD_PLANA, CIUDAD_CURVA, CIUDAD_DESIERTO, CIUDAD_PLAYA, MAX };

enum class LandscapeFloorType {
    PASTO,
    PINOS,
    CERCA_MUELLE,
    ARBUSTO,
    CERCA_CONCRETO,
    CACTUS,
    PALMERAS,
    BOSQUE_TUPIDO,
    PISO_OSCILANTE,
    MAX,
};

// The phase of a restaurant's day.
enum class LandscapeState { EARLY, MID, LATE, NIGHT, MAX };

enum class MapIconStatus { SLEEP, AWAKE, FORSALE, UNKNOWN, MAX };

enum class SlotStatus { Inactive, Active, Hold, MAX };

enum class SlotType { None, Ingredient, Relic, Perk, MAX };

enum class DropType { Taco, Chilicoin, Happiness, MAX };

// What a prestige level adds to its restaurant: salsa bonus, least happiness, chef levels or lucky chance.
enum class PrestigeGrant { Salsa, Happiness, ChefLevels, Luck, MAX };

enum class SpendType { BuyRestaurant, BuyCarne, BadEvent, UpgradeRestaurant, Other };

enum class SpecialFX {
    GOURMET,
    PRESTIGE,
    RAINING_TACOS,
    WAKEUP_RESTAURANT,
    LUCKY_CHILIDROP,
    LUCKY_HAPPY,
    LUCKY_TACODROP,
    LEVELUP_CHEF,
    LEVELDOWN_RESTAURANT,
    CARNAVAL,
    LEVELUP_RESTAURANT,
    LEVELUP_CARNE,
    LEVELUP_UI_CARNE,
    LEVELUP_UI_RESTAURANT,
    PINATA_TIME,
    TACO_TAPPER,
    AUTO_TAPPER,
    ZANTO_TACO,
    ZANTO_TIP,
    BUY_RESTAURANT,
    MAX,
};

// Items and rewards

enum class InventoryItemType { Ingredient, Relic, Perk, MAX };

enum class IngredientGroup { NormPinataIni, NormPinataPerk, SuprPinataIni, SuprPinataPerk, MAX };

enum class IngredientType { ExtraSalsa, BonusSalsa, ExtraTime, BonusTime, MoreHappy, MoreCoins, MoreTacos, MAX };

enum class RelicType {
    ExtraSalsa,
    BonusSalsa,
    ExtraTime,
    BonusTime,
    MoreHappy,
    MoreCoins,
    MoreTacos,
    OpenMult,
    LessOpen,
    OpenPrestige,
    OpenChefLevel,
    PermHappy,
    LuckyChance,
    NoLuckyChance,
    DirectTPS,
    VHRelic,
    MAX,
};

// What a relic changes in its restaurant's look.
enum class VisualModType { CHEF, SKIN, MAX };

enum class FiestaType { Fiesta1, Fiesta1D, Fiesta2, Fiesta2D, Fiesta3, Fiesta3D, Fiesta4 };

enum class TacoEventType {
    NONE,
    ZANTOTACO,
    CHILI_COINS,
    FIESTA,
    GOURMET,
    RAINING_TACOS,
    ECLIPSE,
    BANDIDO_1,
    ACCIDENTE,
    TACO_TAXES,
    BANDIDO_2,
    TACOTAPPER,
    MULTIPINATAS,
};

enum class PremiumItemType {
    WelcomePack,
    BasicPack,
    ChiliCoin0,
    ChiliCoin1,
    ChiliCoin2,
    ChiliCoin3,
    TacoCloner,
    TacoTap,
    TacoTap2,
    TacoTap3,
    AutoTap,
    ChiliCoinCloner,
    TalismanPinata,
    TalismanSuerte,
    TalismanSeed,
};

enum class AchievementType {
    LEVELS_RESTAURANT_0,
    LEVELS_RESTAURANT_1,
    LEVELS_RESTAURANT_2,
    LEVELS_RESTAURANT_3,
    LEVELS_RESTAURANT_4,
    LEVELS_RESTAURANT_5,
    LEVELS_RESTAURANT_6,
    LEVELS_RESTAURANT_7,
    LEVELS_RESTAURANT_8,
    LEVELS_RESTAURANT_9,
    LEVELS_RESTAURANT_10,
    LEVELS_RESTAURANT_11,
    LEVELS_RESTAURANT_12,
    LEVELS_RESTAURANT_13,
    LEVELS_RESTAURANT_14,
    LEVELS_RESTAURANT_15,
    LEVELS_RESTAURANT_16,
    LEVELS_RESTAURANT_17,
    LEVELS_RESTAURANT_18,
    LEVELS_RESTAURANT_19,
    LEVELS_RESTAURANT_20,
    LEVELS_RESTAURANT_21,
    LEVELS_RESTAURANT_22,
    LEVELS_RESTAURANT_23,
    LEVELS_RESTAURANT_24,
    LEVELS_RESTAURANT_25,
    LEVELS_RESTAURANT_26,
    LEVELS_RESTAURANT_27,
    LEVELS_RESTAURANT_28,
    LEVELS_RESTAURANT_29,
    MAKE_TOTAL_TACOS,
    MAKE_DRAGS_WITH_TORTILLA,
    DRAG_TORTILLA_FAST,
    ALL_RECIPES_LEVELUP,
    COLLECT_TACODROPS,
    ACTIVATE_INGREDIENT,
    HIGH_SALSA_BONUS,
    ALL_CHEFS_MAX_LEVEL,
    ALL_SALSA_SLOTS_GET,
    ALL_PRESTIGE_GET,
    OPEN_PINATAS,
    ALL_INGREDIENTS_DISCOVER,
    AVOCADO_TOMATO_LIME,
    CILANTRO_ONION_LEMON,
    TOMATO_ONION_SERRANO,
    TOMATILLO_GARLIC_JALAPENO,
    COMPLETE_QUESTS,
    MAKE_TOTAL_SEEDS,
    MAKE_SEEDS_AT_ONCE,
    MAKE_RITUALS,
    ALL_RELICS_BUY,
    ALL_PERKS_BUY,
    ACTIVATE_LUCKY_CHANCE,
    DRAG_FIESTA_ZANTO,
    ACTIVATE_FIESTA_ECLIPSE,
    DUPLICATE_CHILICOIN_WITH_CHILICOIN,
    FIESTA_NO_TACOS,
    OPEN_CREDITS,
    PERK_ACHIEVEMENT,
    ZANTA_SUERTE_GREEN_WHITE_RED,
    LAST_RECIPE_LESS_TACOS,
    LAST_RECIPE_NO_RESTAURANT,
    NO_INGREDIENTS,
};

// Services

// The member's name is the parameter's key in an analytics event.
enum class AnalyticParam {
    IAP_TYPE,
    TIER_SUM,
    IAP_AMOUNT,
    REAL_TIME,
    GAME_TIME,
    PINATA_TYPE,
    REWARD_TYPE,
    EVENT_TYPE,
    REST_ID,
    RESETS,
    CARNE_ID,
    CUSTOM_TYPE,
    ID,
    AMOUNT,
    PERK_PURCHASED,
    AD_SOURCE,
    MAX,
};

// The achievements of the platform's game services.
enum class GSAchvType {
    QUICK_DRAW,
    ITS_OVER_900,
    IM_BONAFIDE,
    BATTER_UP,
    GOTTA_FIND_EM_ALL,
    GUACAMOLE,
    THE_GREEN_ONE,
    WE_HAVE_LIFT_OFF,
    DIGITOUS_BREAKER,
    CANT_TOUCH_THIS,
    LOOK_MA_NO_HANDS,
    ANTI_CAPITALISM,
};

enum class GSLeaderBoardType { LB_NORMAL_PINATA, LB_SUPER_PINATA, LB_GAME_RESETS, LB_QUESTS, LB_SWIPES };

// Sound

// Groups of interchangeable clips.
enum class SFXGroups {
    ButtonClick,
    TacoSwipe,
    JarronBreak,
    PinataHit,
    PinataBreak,
    ItemPrize,
    Earnings,
    Avisos,
    RestaurantBuy,
    RestaurantLevelUp,
    RestaurantWakeUp,
    RestaurantLevelUpFX,
    SteamParticles0,
    ItemPenalty,
    TacoDrop,
    SlotPurchase,
    IngredientFX,
    OvenWorking,
    PremiumPurchase,
    ResetTap,
    TacocamClick,
    CactusClick,
    AchievementBanner,
    BarrelHit,
    BarrelExplode,
    PopupGift,
    PopupMap,
    ResetLevel1,
    ResetLevel2,
    ResetLevel3,
    ResetLevel4,
    ResetLevel5,
    ResetIntro,
    ResetOutro,
    AchievementReward,
    RelicPurchase,
    PerkPurchase,
    PositiveEvent,
    None,
};

// Single clips, counted through the groups in order. The member's name is the clip's file name.
enum class SFXID {
    BtnClick0,
    TacoSwipe0,
    TacoSwipe1,
    TacoSwipe2,
    TacoSwipe3,
    TacoSwipe4,
    JarronBreak0,
    PinataHit0,
    PinataBreak0,
    ItemPrize0,
    Earnings0,
    Aviso0,
    Aviso1,
    RestaurantBuy0,
    RestaurantLevelUp0,
    RestaurantWakeUp0,
    RestaurantLevelUpFX0,
    SteamParticles0,
    ItemPenalty0,
    TacoDrop0,
    SlotPurchase0,
    IngredientFX0,
    OvenWorking,
    PremiumPurchase0,
    ResetTap0,
    TacocamClick0,
    CactusClick0,
    AchievementBanner0,
    BarrelHit0,
    BarrelExplode0,
    PopupGift0,
    PopupMap0,
    ResetLevel1,
    ResetLevel2,
    ResetLevel3,
    ResetLevel4,
    ResetLevel5,
    ResetIntro0,
    ResetOutro0,
    AchievementReward0,
    RelicPurchase0,
    PerkPurchase0,
    PositiveEvent0,
    None,
};

} // namespace zanto
