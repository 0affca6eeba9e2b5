/*
 * Defines the enumerations that the game's parts exchange and, for many of them, a constexpr
 * NamesOf overload that pairs values with their spelling. The argument of NamesOf only picks the
 * overload by its type; its value is not used. Nothing at compile time compares an enumeration
 * with its table, so a new member needs its row added by hand. MAX never gets a row, while members
 * such as None do. Order carries meaning too: AudioManager uses SFXGroups as an index and finds an
 * SFXID by counting clips through the groups.
 */
#pragma once

#include "engine/base/enums.h"

// The vocabulary that all of the game shares. Many of these values are saved or index a list of the scene, so members
// are only ever added at the end. A member named MAX is a count, not a value.
namespace zanto {

// Text and looks

// The palette behind colour tags.
enum class DorvoColor { WHITE, CREAM, BLUESKY, REDPASTEL, PINK, GREEN, RED, GREENPASTEL, YELLOW, SILVER, MUSTARD, MAX };

// The pictures that can stand inside a text.
enum class InlineGraphID {
    // Values count up from 0 without gaps, so a member put in between would shift all those below
    // it.
    TACO,
    TACODOUBLE,
    TPSTACO,
    SUNTACO,
    TORTILLA,
    TACODROP,
    SALSABONUS,
    SUNBONUS,
    // This is 8, while COUNTDOWN_2 is 41: a second picture added later stands at the end, not
    // beside the first.
    COUNTDOWN,
    CLOCK,
    OPENTIME,
    CHILICOIN,
    EARNINGS,
    // The three faces run downwards: HAPPY_3 is 13, HAPPY_2 is 14 and HAPPY_1 is 15. For a number
    // n from 1 to 3 the value is 16 - n.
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
    // The two pinatas are adjacent, at 26 and 27, so the value is 25 + n for n of 1 or 2.
    PINATA_1,
    PINATA_2,
    QUEST,
    RITUAL,
    SEED,
    SEEDDOUBLE,
    MEDAL,
    // The four tappers follow each other from 33 to 36, which makes the value 32 + n for n from 1
    // to 4.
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
    // At 43, far from CHILICOIN at 11; the big picture has to be named, not computed from the
    // small one.
    CHILICOIN_BIG,
    // Equals 44, the number of pictures above. It moves with each addition, so it is no value to
    // keep in a save.
    MAX,
};
// The using-declaration stays inside the function because enumerations here share member names,
// such as FIESTA in this one and in TacoEventType, which would clash in the namespace.
constexpr auto NamesOf(InlineGraphID)
{
    using enum InlineGraphID;
    // The element type is spelled out because it cannot be deduced from nested braces; the array's
    // length is, so a forgotten row still compiles and merely gives a shorter table.
    return std::to_array<MemberName<InlineGraphID>>({{TACO, "TACO"},
                                                     {TACODOUBLE, "TACODOUBLE"},
                                                     {TPSTACO, "TPSTACO"},
                                                     {SUNTACO, "SUNTACO"},
                                                     {TORTILLA, "TORTILLA"},
                                                     {TACODROP, "TACODROP"},
                                                     {SALSABONUS, "SALSABONUS"},
                                                     {SUNBONUS, "SUNBONUS"},
                                                     {COUNTDOWN, "COUNTDOWN"},
                                                     {CLOCK, "CLOCK"},
                                                     {OPENTIME, "OPENTIME"},
                                                     {CHILICOIN, "CHILICOIN"},
                                                     {EARNINGS, "EARNINGS"},
                                                     {HAPPY_3, "HAPPY_3"},
                                                     {HAPPY_2, "HAPPY_2"},
                                                     {HAPPY_1, "HAPPY_1"},
                                                     {RECIPE, "RECIPE"},
                                                     {INGREDIENT, "INGREDIENT"},
                                                     {RELIC, "RELIC"},
                                                     {PERK, "PERK"},
                                                     {PRESTIGE, "PRESTIGE"},
                                                     {CHEFS, "CHEFS"},
                                                     {LEVEL, "LEVEL"},
                                                     {LEVELUP, "LEVELUP"},
                                                     {LUCKY, "LUCKY"},
                                                     {SWIPE, "SWIPE"},
                                                     {PINATA_1, "PINATA_1"},
                                                     {PINATA_2, "PINATA_2"},
                                                     {QUEST, "QUEST"},
                                                     {RITUAL, "RITUAL"},
                                                     {SEED, "SEED"},
                                                     {SEEDDOUBLE, "SEEDDOUBLE"},
                                                     {MEDAL, "MEDAL"},
                                                     {TAPPER_1, "TAPPER_1"},
                                                     {TAPPER_2, "TAPPER_2"},
                                                     {TAPPER_3, "TAPPER_3"},
                                                     {TAPPER_4, "TAPPER_4"},
                                                     {SUERTE, "SUERTE"},
                                                     {RESTAURANT, "RESTAURANT"},
                                                     {FIESTA, "FIESTA"},
                                                     {COLLECT, "COLLECT"},
                                                     {COUNTDOWN_2, "COUNTDOWN_2"},
                                                     {SALSABONUS_2, "SALSABONUS_2"},
                                                     {CHILICOIN_BIG, "CHILICOIN_BIG"}});
}

// How a statistic is written.
enum class PrintType { TimeFormat, To4Digits, Percentage, Limited, MAX };
// Four rows for the values 0 to 3. MAX, at 4, has none.
constexpr auto NamesOf(PrintType)
{
    using enum PrintType;
    return std::to_array<MemberName<PrintType>>(
        {{TimeFormat, "TimeFormat"}, {To4Digits, "To4Digits"}, {Percentage, "Percentage"}, {Limited, "Limited"}});
}

// NONE is 1 here, not 0, so a zero-initialised value means SECONDS. A field that should have no
// unit has to say so.
enum class UnitType { SECONDS, NONE };

// A zero-initialised state is Enabled; Blocked, at 2, must be set explicitly.
enum class EnableState { Enabled, InUse, Blocked };

// What the loading overlay's fade image is doing; MAX is idle.
enum class FadeType { WhiteFadeIn, WhiteFadeOut, PotsFadeIn, PotsFadeOut, MAX };

// The guide character's animations.
enum class BAnimID {
    // Value 0, so an animation field that is merely zeroed asks for Thinking and not for NONE.
    Thinking,
    Surprised,
    Advising,
    // This is 3 and is separate from NeutralFrame, which is 21.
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
    // Fiesta1 and Fiesta2 are 13 and 14. They are animations and have nothing in common with the
    // values of FiestaType, where the same names are 0 and 2.
    Fiesta1,
    Fiesta2,
    // The good reactions are 15 to 17, so number n from 1 to 3 is 14 + n.
    EventGood1,
    EventGood2,
    EventGood3,
    // The bad reactions are 18 to 20, each exactly 3 above the good one of the same number. An
    // insertion between the two runs would break that distance.
    EventBad1,
    EventBad2,
    EventBad3,
    NeutralFrame,
    // Comes after 22 animations and so has the value 22. It is a member that callers can pass, not
    // a count named MAX.
    NONE,
};

// Screens and pop-ups

// Which world's navigation button is selected.
enum class ButtonState { Taco, City, Choza, None };
// None has a row of its own, so that having no button selected also has a name.
constexpr auto NamesOf(ButtonState)
{
    using enum ButtonState;
    return std::to_array<MemberName<ButtonState>>({{Taco, "Taco"}, {City, "City"}, {Choza, "Choza"}, {None, "None"}});
}

// The order differs from ButtonState: here the Choza is 1 and the City 2, there the City is 1 and
// the Choza 2. A cast between the two would swap these screens.
enum class eContextualBelts { TacoScreen, ChozaScreen, CityScreen, KitchenScreen, StoreScreen };

// Chilicoins come first here, at 0, whereas DropType starts with Taco and has Chilicoin at 1, so
// the two need a mapping and not a cast.
enum class CoinType { Chilicoins, Tacos, MiniPremiumStore };

// None is the zero value and is included in MAX, which is 4 although only three members stand for
// a rank.
enum class PopupRankType { None, MoreSlots, NewDawn, MoreCoins, MAX };

// An outcome told in a pop-up. The member's name is the key of its text.
enum class ErrorType {
    // Each member states its number, so the order of the lines does not matter. There is no 0,
    // which leaves a zeroed field equal to no member at all.
    CancelVideoAd = 1,
    NoVideosAvailable = 2,
    // The number 3 is skipped. Values with gaps cannot be walked with a plain loop from the first
    // to the last without checking each for a name.
    SuccessVideoAdPinata = 4,
    SuccessVideoAdEvent = 5,
    // 6, 7 and 8 have no member either, so ten members spread over the range from 1 to 14.
    GameSaveSuccess = 9,
    GameSaveFail = 10,
    GameLoadFail = 11,
    GameSaveNFound = 12,
    // Has a row in the table like the real outcomes, so a lookup by name finds it as well.
    Ignore = 13,
    SuccessVideoAdFreeTacoTapper = 14,
};
// The spelling is a text key, so renaming a member or its row changes which text is looked up.
constexpr auto NamesOf(ErrorType)
{
    using enum ErrorType;
    // A row's position is not its value: the third row, at index 2, is SuccessVideoAdPinata with
    // the value 4. Searches have to compare the stored value.
    return std::to_array<MemberName<ErrorType>>({{CancelVideoAd, "CancelVideoAd"},
                                                 {NoVideosAvailable, "NoVideosAvailable"},
                                                 {SuccessVideoAdPinata, "SuccessVideoAdPinata"},
                                                 {SuccessVideoAdEvent, "SuccessVideoAdEvent"},
                                                 {GameSaveSuccess, "GameSaveSuccess"},
                                                 {GameSaveFail, "GameSaveFail"},
                                                 {GameLoadFail, "GameLoadFail"},
                                                 {GameSaveNFound, "GameSaveNFound"},
                                                 {Ignore, "Ignore"},
                                                 {SuccessVideoAdFreeTacoTapper, "SuccessVideoAdFreeTacoTapper"}});
}

enum class GiftType {
    // The zero value is a real gift, so an empty gift must be set to none explicitly.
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
    // The last of the consecutive values, 10. A gift added below it and above none takes 11 by
    // itself.
    resetritual,
    // Set apart at 100, so gifts can be added before it without moving it. It still lies within
    // the 0 to 127 that EnumMethods::GetEnumLenght goes through, and anything added after it would
    // become 101.
    none = 100,
};
// The members and their rows are in lower case, unlike most tables here. A string that is compared
// with them exactly has to match that case.
constexpr auto NamesOf(GiftType)
{
    using enum GiftType;
    // none is in the last of 12 rows, at index 11, although its value is 100; the table is a list
    // of pairs and not an array indexed by gift.
    return std::to_array<MemberName<GiftType>>({{map1, "map1"},
                                                {map2, "map2"},
                                                {map3, "map3"},
                                                {relic, "relic"},
                                                {restaurant, "restaurant"},
                                                {ingredient, "ingredient"},
                                                {chef, "chef"},
                                                {prestige, "prestige"},
                                                {pinata, "pinata"},
                                                {freetacotapper, "freetacotapper"},
                                                {resetritual, "resetritual"},
                                                {none, "none"}});
}

// The city

enum class RestaurantGroup { ALPHA, BRAVO, CHARLIE, DELTA, ECHO, FOXTROT, GOLF, HOTEL, INDIA, JULIET };

// The four city landscapes are consecutive, from CIUDAD_PLANA at 3 to CIUDAD_PLAYA at 6, after the
// three others at 0 to 2. A landscape added at the end would be 7 and push MAX to 8.
enum class LandscapeType { CAMPO, PUEBLO, LAGO, CIUDAD_PLANA, CIUDAD_CURVA, CIUDAD_DESIERTO, CIUDAD_PLAYA, MAX };
constexpr auto NamesOf(LandscapeType)
{
    using enum LandscapeType;
    return std::to_array<MemberName<LandscapeType>>({{CAMPO, "CAMPO"},
                                                     {PUEBLO, "PUEBLO"},
                                                     {LAGO, "LAGO"},
                                                     {CIUDAD_PLANA, "CIUDAD_PLANA"},
                                                     {CIUDAD_CURVA, "CIUDAD_CURVA"},
                                                     {CIUDAD_DESIERTO, "CIUDAD_DESIERTO"},
                                                     {CIUDAD_PLAYA, "CIUDAD_PLAYA"}});
}

// Numbered independently of LandscapeType: there are nine floors to seven landscapes, so one
// cannot serve as the index of the other.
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
    // Equals 9, one more than PISO_OSCILANTE, and so fits as the size of an array indexed by
    // floor.
    MAX,
};
constexpr auto NamesOf(LandscapeFloorType)
{
    using enum LandscapeFloorType;
    // Rows stand in the order of the values, so here index and value agree, from PASTO at 0 to
    // PISO_OSCILANTE at 8. That holds only while additions go to the end of both lists.
    return std::to_array<MemberName<LandscapeFloorType>>({{PASTO, "PASTO"},
                                                          {PINOS, "PINOS"},
                                                          {CERCA_MUELLE, "CERCA_MUELLE"},
                                                          {ARBUSTO, "ARBUSTO"},
                                                          {CERCA_CONCRETO, "CERCA_CONCRETO"},
                                                          {CACTUS, "CACTUS"},
                                                          {PALMERAS, "PALMERAS"},
                                                          {BOSQUE_TUPIDO, "BOSQUE_TUPIDO"},
                                                          {PISO_OSCILANTE, "PISO_OSCILANTE"}});
}

// The phase of a restaurant's day.
enum class LandscapeState { EARLY, MID, LATE, NIGHT, MAX };

// A zeroed status reads as SLEEP; UNKNOWN is 3 and has to be assigned.
enum class MapIconStatus { SLEEP, AWAKE, FORSALE, UNKNOWN, MAX };

// A zeroed slot is Inactive. Hold is a third state, so testing for not Active does not tell
// Inactive and Hold apart.
enum class SlotStatus { Inactive, Active, Hold, MAX };

// None takes 0, which puts each kind one above its InventoryItemType: a relic is 2 here and 1
// there. Converting between them has to shift by one and treat None apart.
enum class SlotType { None, Ingredient, Relic, Perk, MAX };

// MAX is 3, so a loop from 0 up to but not including it covers tacos, chilicoins and happiness.
enum class DropType { Taco, Chilicoin, Happiness, MAX };

// What a prestige level adds to its restaurant: salsa bonus, least happiness, chef levels or lucky chance.
enum class PrestigeGrant { Salsa, Happiness, ChefLevels, Luck, MAX };
// Names the four grants, at 0 to 3. A fifth needs a row here as well as a member before MAX.
constexpr auto NamesOf(PrestigeGrant)
{
    using enum PrestigeGrant;
    return std::to_array<MemberName<PrestigeGrant>>(
        {{Salsa, "Salsa"}, {Happiness, "Happiness"}, {ChefLevels, "ChefLevels"}, {Luck, "Luck"}});
}

// Other is the last member but no count: it is a kind of spending with the value 4, and a kind
// added after it would be 5.
enum class SpendType { BuyRestaurant, BuyCarne, BadEvent, UpgradeRestaurant, Other };

// Twenty effects in one numbering, whether they belong to a restaurant, a chef or the interface,
// so a list indexed by this type needs an entry for each at the right place.
enum class SpecialFX {
    GOURMET,
    PRESTIGE,
    RAINING_TACOS,
    WAKEUP_RESTAURANT,
    // The three lucky effects are adjacent, at 4, 5 and 6, in the order chilicoin, happiness,
    // taco. DropType orders the same things as taco, chilicoin, happiness, so no constant offset
    // links them.
    LUCKY_CHILIDROP,
    LUCKY_HAPPY,
    LUCKY_TACODROP,
    LEVELUP_CHEF,
    LEVELDOWN_RESTAURANT,
    CARNAVAL,
    // This is 10 and its UI counterpart 13, while LEVELUP_CARNE is 11 and its counterpart 12. The
    // pairs are mirrored, so the UI effect must be picked by name and not by an offset.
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
    // Equals 20, one past BUY_RESTAURANT at 19.
    MAX,
};

// Items and rewards

enum class InventoryItemType { Ingredient, Relic, Perk, MAX };

// The pairs are regular: a Supr group is 2 above its Norm group and a Perk group 1 above its Ini
// group, so SuprPinataPerk is 0 + 2 + 1 = 3.
enum class IngredientGroup { NormPinataIni, NormPinataPerk, SuprPinataIni, SuprPinataPerk, MAX };
constexpr auto NamesOf(IngredientGroup)
{
    using enum IngredientGroup;
    return std::to_array<MemberName<IngredientGroup>>({{NormPinataIni, "NormPinataIni"},
                                                       {NormPinataPerk, "NormPinataPerk"},
                                                       {SuprPinataIni, "SuprPinataIni"},
                                                       {SuprPinataPerk, "SuprPinataPerk"}});
}

// The seven members match the first seven of RelicType in name and value, for example MoreCoins is
// 5 in both. Past those the two differ: 7 is MAX here and OpenMult there.
enum class IngredientType { ExtraSalsa, BonusSalsa, ExtraTime, BonusTime, MoreHappy, MoreCoins, MoreTacos, MAX };
constexpr auto NamesOf(IngredientType)
{
    using enum IngredientType;
    // These strings occur in the table of RelicType too, so a name alone does not tell an
    // ingredient from a relic; the type asked for decides.
    return std::to_array<MemberName<IngredientType>>({{ExtraSalsa, "ExtraSalsa"},
                                                      {BonusSalsa, "BonusSalsa"},
                                                      {ExtraTime, "ExtraTime"},
                                                      {BonusTime, "BonusTime"},
                                                      {MoreHappy, "MoreHappy"},
                                                      {MoreCoins, "MoreCoins"},
                                                      {MoreTacos, "MoreTacos"}});
}

// The first seven repeat IngredientType in the same order, and reordering them would end that
// agreement of values.
enum class RelicType {
    ExtraSalsa,
    BonusSalsa,
    ExtraTime,
    BonusTime,
    MoreHappy,
    MoreCoins,
    MoreTacos,
    // From here on, at 7, the kinds exist for relics only and have no counterpart among the
    // ingredients.
    OpenMult,
    LessOpen,
    OpenPrestige,
    OpenChefLevel,
    PermHappy,
    // LuckyChance is 12 and NoLuckyChance 13; they are two separate kinds, not one kind with a
    // sign.
    LuckyChance,
    NoLuckyChance,
    DirectTPS,
    VHRelic,
    // Equals 16, since the kinds run from 0 to 15.
    MAX,
};
constexpr auto NamesOf(RelicType)
{
    using enum RelicType;
    return std::to_array<MemberName<RelicType>>({{ExtraSalsa, "ExtraSalsa"},
                                                 {BonusSalsa, "BonusSalsa"},
                                                 {ExtraTime, "ExtraTime"},
                                                 {BonusTime, "BonusTime"},
                                                 {MoreHappy, "MoreHappy"},
                                                 {MoreCoins, "MoreCoins"},
                                                 {MoreTacos, "MoreTacos"},
                                                 {OpenMult, "OpenMult"},
                                                 {LessOpen, "LessOpen"},
                                                 {OpenPrestige, "OpenPrestige"},
                                                 {OpenChefLevel, "OpenChefLevel"},
                                                 {PermHappy, "PermHappy"},
                                                 {LuckyChance, "LuckyChance"},
                                                 {NoLuckyChance, "NoLuckyChance"},
                                                 {DirectTPS, "DirectTPS"},
                                                 {VHRelic, "VHRelic"}});
}

// What a relic changes in its restaurant's look.
enum class VisualModType { CHEF, SKIN, MAX };
// Two rows, for CHEF at 0 and SKIN at 1. A zeroed value therefore names CHEF, as the type has no
// member for no change.
constexpr auto NamesOf(VisualModType)
{
    using enum VisualModType;
    return std::to_array<MemberName<VisualModType>>({{CHEF, "CHEF"}, {SKIN, "SKIN"}});
}

// The digit is not the value: Fiesta2 is 2 but Fiesta3 is 4, because a D variant follows each of
// the first three. Fiesta4, at 6, has no D variant, so adding 1 to it leaves the enumeration.
enum class FiestaType { Fiesta1, Fiesta1D, Fiesta2, Fiesta2D, Fiesta3, Fiesta3D, Fiesta4 };

enum class TacoEventType {
    // The zero value stands for no event, so a zeroed field is empty without further setup.
    NONE,
    ZANTOTACO,
    CHILI_COINS,
    FIESTA,
    GOURMET,
    RAINING_TACOS,
    ECLIPSE,
    // The two bandidos are not neighbours: BANDIDO_1 is 7 and BANDIDO_2 is 10. A range test from
    // one to the other would also take in ACCIDENTE and TACO_TAXES.
    BANDIDO_1,
    ACCIDENTE,
    TACO_TAXES,
    BANDIDO_2,
    TACOTAPPER,
    // The last event, at 12. Without a MAX in this type, a loop over the events has to end at this
    // member, and must be moved on when an other is added.
    MULTIPINATAS,
};
constexpr auto NamesOf(TacoEventType)
{
    using enum TacoEventType;
    // NONE has the first row, so the table has 13 rows for 12 events.
    return std::to_array<MemberName<TacoEventType>>({{NONE, "NONE"},
                                                     {ZANTOTACO, "ZANTOTACO"},
                                                     {CHILI_COINS, "CHILI_COINS"},
                                                     {FIESTA, "FIESTA"},
                                                     {GOURMET, "GOURMET"},
                                                     {RAINING_TACOS, "RAINING_TACOS"},
                                                     {ECLIPSE, "ECLIPSE"},
                                                     {BANDIDO_1, "BANDIDO_1"},
                                                     {ACCIDENTE, "ACCIDENTE"},
                                                     {TACO_TAXES, "TACO_TAXES"},
                                                     {BANDIDO_2, "BANDIDO_2"},
                                                     {TACOTAPPER, "TACOTAPPER"},
                                                     {MULTIPINATAS, "MULTIPINATAS"}});
}

enum class PremiumItemType {
    // Value 0 is a real item and there is no member for nothing, so the absence of an item has to
    // be told in some other way.
    WelcomePack,
    BasicPack,
    // The coin packs are numbered from 0 and lie at 2 to 5, so pack n has the value 2 + n.
    ChiliCoin0,
    ChiliCoin1,
    ChiliCoin2,
    ChiliCoin3,
    TacoCloner,
    // The first tap item has no digit: TacoTap, TacoTap2 and TacoTap3 are 7, 8 and 9, so number n
    // from 1 to 3 is 6 + n.
    TacoTap,
    TacoTap2,
    TacoTap3,
    AutoTap,
    // At 11 it is apart from the ChiliCoin packs, so a range over those packs, 2 to 5, leaves it
    // out.
    ChiliCoinCloner,
    TalismanPinata,
    TalismanSuerte,
    TalismanSeed,
};
constexpr auto NamesOf(PremiumItemType)
{
    using enum PremiumItemType;
    // The digits follow the members exactly: the coin packs start at ChiliCoin0, but there is no
    // TacoTap1, so a name built from a number must treat the first tap item on its own.
    return std::to_array<MemberName<PremiumItemType>>({{WelcomePack, "WelcomePack"},
                                                       {BasicPack, "BasicPack"},
                                                       {ChiliCoin0, "ChiliCoin0"},
                                                       {ChiliCoin1, "ChiliCoin1"},
                                                       {ChiliCoin2, "ChiliCoin2"},
                                                       {ChiliCoin3, "ChiliCoin3"},
                                                       {TacoCloner, "TacoCloner"},
                                                       {TacoTap, "TacoTap"},
                                                       {TacoTap2, "TacoTap2"},
                                                       {TacoTap3, "TacoTap3"},
                                                       {AutoTap, "AutoTap"},
                                                       {ChiliCoinCloner, "ChiliCoinCloner"},
                                                       {TalismanPinata, "TalismanPinata"},
                                                       {TalismanSuerte, "TalismanSuerte"},
                                                       {TalismanSeed, "TalismanSeed"}});
}

enum class AchievementType {
    // The 30 restaurant achievements come first, so the value equals the number in the name:
    // LEVELS_RESTAURANT_12 is 12. A member placed above this one would break that.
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
    // The end of the numbered run. An achievement for a further restaurant cannot follow here
    // without moving MAKE_TOTAL_TACOS and all after it; added at the end it would be 63, outside
    // the rule that value equals number.
    LEVELS_RESTAURANT_29,
    // Starts the achievements without a restaurant number, at 30, so a value below 30 belongs to a
    // restaurant.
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
    // The four recipes of three ingredients are consecutive, from 42 to 45.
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
    // Value 62, which makes 63 achievements. There is no MAX to keep the count, so code that needs
    // it depends on this being the last member.
    NO_INGREDIENTS,
};
constexpr auto NamesOf(AchievementType)
{
    using enum AchievementType;
    // The rows for the restaurants are written out one by one like the rest; the strings carry no
    // leading zeros, so number 3 is LEVELS_RESTAURANT_3.
    return std::to_array<MemberName<AchievementType>>(
        {{LEVELS_RESTAURANT_0, "LEVELS_RESTAURANT_0"},
         {LEVELS_RESTAURANT_1, "LEVELS_RESTAURANT_1"},
         {LEVELS_RESTAURANT_2, "LEVELS_RESTAURANT_2"},
         {LEVELS_RESTAURANT_3, "LEVELS_RESTAURANT_3"},
         {LEVELS_RESTAURANT_4, "LEVELS_RESTAURANT_4"},
         {LEVELS_RESTAURANT_5, "LEVELS_RESTAURANT_5"},
         {LEVELS_RESTAURANT_6, "LEVELS_RESTAURANT_6"},
         {LEVELS_RESTAURANT_7, "LEVELS_RESTAURANT_7"},
         {LEVELS_RESTAURANT_8, "LEVELS_RESTAURANT_8"},
         {LEVELS_RESTAURANT_9, "LEVELS_RESTAURANT_9"},
         {LEVELS_RESTAURANT_10, "LEVELS_RESTAURANT_10"},
         {LEVELS_RESTAURANT_11, "LEVELS_RESTAURANT_11"},
         {LEVELS_RESTAURANT_12, "LEVELS_RESTAURANT_12"},
         {LEVELS_RESTAURANT_13, "LEVELS_RESTAURANT_13"},
         {LEVELS_RESTAURANT_14, "LEVELS_RESTAURANT_14"},
         {LEVELS_RESTAURANT_15, "LEVELS_RESTAURANT_15"},
         {LEVELS_RESTAURANT_16, "LEVELS_RESTAURANT_16"},
         {LEVELS_RESTAURANT_17, "LEVELS_RESTAURANT_17"},
         {LEVELS_RESTAURANT_18, "LEVELS_RESTAURANT_18"},
         {LEVELS_RESTAURANT_19, "LEVELS_RESTAURANT_19"},
         {LEVELS_RESTAURANT_20, "LEVELS_RESTAURANT_20"},
         {LEVELS_RESTAURANT_21, "LEVELS_RESTAURANT_21"},
         {LEVELS_RESTAURANT_22, "LEVELS_RESTAURANT_22"},
         {LEVELS_RESTAURANT_23, "LEVELS_RESTAURANT_23"},
         {LEVELS_RESTAURANT_24, "LEVELS_RESTAURANT_24"},
         {LEVELS_RESTAURANT_25, "LEVELS_RESTAURANT_25"},
         {LEVELS_RESTAURANT_26, "LEVELS_RESTAURANT_26"},
         {LEVELS_RESTAURANT_27, "LEVELS_RESTAURANT_27"},
         {LEVELS_RESTAURANT_28, "LEVELS_RESTAURANT_28"},
         {LEVELS_RESTAURANT_29, "LEVELS_RESTAURANT_29"},
         {MAKE_TOTAL_TACOS, "MAKE_TOTAL_TACOS"},
         {MAKE_DRAGS_WITH_TORTILLA, "MAKE_DRAGS_WITH_TORTILLA"},
         {DRAG_TORTILLA_FAST, "DRAG_TORTILLA_FAST"},
         {ALL_RECIPES_LEVELUP, "ALL_RECIPES_LEVELUP"},
         {COLLECT_TACODROPS, "COLLECT_TACODROPS"},
         {ACTIVATE_INGREDIENT, "ACTIVATE_INGREDIENT"},
         {HIGH_SALSA_BONUS, "HIGH_SALSA_BONUS"},
         {ALL_CHEFS_MAX_LEVEL, "ALL_CHEFS_MAX_LEVEL"},
         {ALL_SALSA_SLOTS_GET, "ALL_SALSA_SLOTS_GET"},
         {ALL_PRESTIGE_GET, "ALL_PRESTIGE_GET"},
         {OPEN_PINATAS, "OPEN_PINATAS"},
         {ALL_INGREDIENTS_DISCOVER, "ALL_INGREDIENTS_DISCOVER"},
         {AVOCADO_TOMATO_LIME, "AVOCADO_TOMATO_LIME"},
         {CILANTRO_ONION_LEMON, "CILANTRO_ONION_LEMON"},
         {TOMATO_ONION_SERRANO, "TOMATO_ONION_SERRANO"},
         {TOMATILLO_GARLIC_JALAPENO, "TOMATILLO_GARLIC_JALAPENO"},
         {COMPLETE_QUESTS, "COMPLETE_QUESTS"},
         {MAKE_TOTAL_SEEDS, "MAKE_TOTAL_SEEDS"},
         {MAKE_SEEDS_AT_ONCE, "MAKE_SEEDS_AT_ONCE"},
         {MAKE_RITUALS, "MAKE_RITUALS"},
         {ALL_RELICS_BUY, "ALL_RELICS_BUY"},
         {ALL_PERKS_BUY, "ALL_PERKS_BUY"},
         {ACTIVATE_LUCKY_CHANCE, "ACTIVATE_LUCKY_CHANCE"},
         {DRAG_FIESTA_ZANTO, "DRAG_FIESTA_ZANTO"},
         {ACTIVATE_FIESTA_ECLIPSE, "ACTIVATE_FIESTA_ECLIPSE"},
         {DUPLICATE_CHILICOIN_WITH_CHILICOIN, "DUPLICATE_CHILICOIN_WITH_CHILICOIN"},
         {FIESTA_NO_TACOS, "FIESTA_NO_TACOS"},
         {OPEN_CREDITS, "OPEN_CREDITS"},
         {PERK_ACHIEVEMENT, "PERK_ACHIEVEMENT"},
         {ZANTA_SUERTE_GREEN_WHITE_RED, "ZANTA_SUERTE_GREEN_WHITE_RED"},
         {LAST_RECIPE_LESS_TACOS, "LAST_RECIPE_LESS_TACOS"},
         {LAST_RECIPE_NO_RESTAURANT, "LAST_RECIPE_NO_RESTAURANT"},
         {NO_INGREDIENTS, "NO_INGREDIENTS"}});
}

// Services

// The member's name is the parameter's key in an analytics event.
enum class AnalyticParam {
    // The numbers only order the parameters within the program; what goes out as the key is the
    // spelling.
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
    // A key of its own, at 12, besides the more specific REST_ID at 8 and CARNE_ID at 10.
    ID,
    AMOUNT,
    PERK_PURCHASED,
    AD_SOURCE,
    // Equals 16 and has no row in the table, so it has no key to be sent under.
    MAX,
};
constexpr auto NamesOf(AnalyticParam)
{
    using enum AnalyticParam;
    // Changing a string here changes the key of the parameter in new events, and events sent
    // before keep the old one.
    return std::to_array<MemberName<AnalyticParam>>({{IAP_TYPE, "IAP_TYPE"},
                                                     {TIER_SUM, "TIER_SUM"},
                                                     {IAP_AMOUNT, "IAP_AMOUNT"},
                                                     {REAL_TIME, "REAL_TIME"},
                                                     {GAME_TIME, "GAME_TIME"},
                                                     {PINATA_TYPE, "PINATA_TYPE"},
                                                     {REWARD_TYPE, "REWARD_TYPE"},
                                                     {EVENT_TYPE, "EVENT_TYPE"},
                                                     {REST_ID, "REST_ID"},
                                                     {RESETS, "RESETS"},
                                                     {CARNE_ID, "CARNE_ID"},
                                                     {CUSTOM_TYPE, "CUSTOM_TYPE"},
                                                     {ID, "ID"},
                                                     {AMOUNT, "AMOUNT"},
                                                     {PERK_PURCHASED, "PERK_PURCHASED"},
                                                     {AD_SOURCE, "AD_SOURCE"}});
}

// The achievements of the platform's game services.
enum class GSAchvType {
    // A numbering separate from AchievementType: 0 is QUICK_DRAW here and LEVELS_RESTAURANT_0
    // there, so the two types cannot be cast into each other.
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
constexpr auto NamesOf(GSAchvType)
{
    using enum GSAchvType;
    // Twelve rows, one for each member, as this type has neither a MAX nor a None.
    return std::to_array<MemberName<GSAchvType>>({{QUICK_DRAW, "QUICK_DRAW"},
                                                  {ITS_OVER_900, "ITS_OVER_900"},
                                                  {IM_BONAFIDE, "IM_BONAFIDE"},
                                                  {BATTER_UP, "BATTER_UP"},
                                                  {GOTTA_FIND_EM_ALL, "GOTTA_FIND_EM_ALL"},
                                                  {GUACAMOLE, "GUACAMOLE"},
                                                  {THE_GREEN_ONE, "THE_GREEN_ONE"},
                                                  {WE_HAVE_LIFT_OFF, "WE_HAVE_LIFT_OFF"},
                                                  {DIGITOUS_BREAKER, "DIGITOUS_BREAKER"},
                                                  {CANT_TOUCH_THIS, "CANT_TOUCH_THIS"},
                                                  {LOOK_MA_NO_HANDS, "LOOK_MA_NO_HANDS"},
                                                  {ANTI_CAPITALISM, "ANTI_CAPITALISM"}});
}

// The five boards are 0 to 4. No member stands for no board, and a zeroed value means
// LB_NORMAL_PINATA.
enum class GSLeaderBoardType { LB_NORMAL_PINATA, LB_SUPER_PINATA, LB_GAME_RESETS, LB_QUESTS, LB_SWIPES };
constexpr auto NamesOf(GSLeaderBoardType)
{
    using enum GSLeaderBoardType;
    // The LB_ prefix is part of the string, so a lookup by name has to include it.
    return std::to_array<MemberName<GSLeaderBoardType>>({{LB_NORMAL_PINATA, "LB_NORMAL_PINATA"},
                                                         {LB_SUPER_PINATA, "LB_SUPER_PINATA"},
                                                         {LB_GAME_RESETS, "LB_GAME_RESETS"},
                                                         {LB_QUESTS, "LB_QUESTS"},
                                                         {LB_SWIPES, "LB_SWIPES"}});
}

// Sound

// Groups of interchangeable clips.
enum class SFXGroups {
    // The value is the index into AudioManager's m_SFXClips, so the scene's list must have its
    // groups in exactly this order.
    ButtonClick,
    // Holds five clips, ids 1 to 5, so from the next group on a clip's id is 4 above its group:
    // JarronBreak is group 2 and its clip has id 6.
    TacoSwipe,
    JarronBreak,
    PinataHit,
    PinataBreak,
    ItemPrize,
    Earnings,
    // The other group with more than one clip: ids 11 and 12. It widens the distance to 5 for all
    // later groups, so RestaurantBuy is group 8 with clip 13.
    Avisos,
    RestaurantBuy,
    RestaurantLevelUp,
    RestaurantWakeUp,
    RestaurantLevelUpFX,
    // Despite the digit this is a group, number 12; the clip of the same name in SFXID is 17.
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
    // The five reset levels are groups 27 to 31, so level n from 1 to 5 is 26 + n.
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
    // The value 38 lies just past the 38 groups. RandomClip finds it out of range of a list of
    // that size and returns null, so nothing is played.
    None,
};

// Single clips, counted through the groups in order. The member's name is the clip's file name.
enum class SFXID {
    // Adding a clip to a group shifts the ids of all later clips, so the member has to go in at
    // the matching place and not at the end, or GetSFXGroupID would find the wrong group.
    BtnClick0,
    TacoSwipe0,
    TacoSwipe1,
    TacoSwipe2,
    TacoSwipe3,
    TacoSwipe4,
    // Id 6, because one click and five swipes come before it; AudioManager reaches the same number
    // by adding up the group sizes 1 and 5.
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
    // Id 22, while the group of the same name is 17. Using the one number for the other would give
    // SteamParticles0, whose id is 17.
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
    // Levels 1 to 5 are ids 32 to 36, that is 31 + n, which keeps the distance of 5 to their
    // groups.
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
    // The value 43 is the number of clips. GetSFXGroupID finds no group for it and answers 0; clip
    // 43 does not exist in that group, so Clip returns null.
    None,
};
constexpr auto NamesOf(SFXID)
{
    using enum SFXID;
    // The names carry the clip's number within its group from 0, with exceptions such as
    // OvenWorking and ResetLevel1, so a file name cannot be put together from group and number
    // alone.
    return std::to_array<MemberName<SFXID>>({{BtnClick0, "BtnClick0"},
                                             {TacoSwipe0, "TacoSwipe0"},
                                             {TacoSwipe1, "TacoSwipe1"},
                                             {TacoSwipe2, "TacoSwipe2"},
                                             {TacoSwipe3, "TacoSwipe3"},
                                             {TacoSwipe4, "TacoSwipe4"},
                                             {JarronBreak0, "JarronBreak0"},
                                             {PinataHit0, "PinataHit0"},
                                             {PinataBreak0, "PinataBreak0"},
                                             {ItemPrize0, "ItemPrize0"},
                                             {Earnings0, "Earnings0"},
                                             {Aviso0, "Aviso0"},
                                             {Aviso1, "Aviso1"},
                                             {RestaurantBuy0, "RestaurantBuy0"},
                                             {RestaurantLevelUp0, "RestaurantLevelUp0"},
                                             {RestaurantWakeUp0, "RestaurantWakeUp0"},
                                             {RestaurantLevelUpFX0, "RestaurantLevelUpFX0"},
                                             {SteamParticles0, "SteamParticles0"},
                                             {ItemPenalty0, "ItemPenalty0"},
                                             {TacoDrop0, "TacoDrop0"},
                                             {SlotPurchase0, "SlotPurchase0"},
                                             {IngredientFX0, "IngredientFX0"},
                                             {OvenWorking, "OvenWorking"},
                                             {PremiumPurchase0, "PremiumPurchase0"},
                                             {ResetTap0, "ResetTap0"},
                                             {TacocamClick0, "TacocamClick0"},
                                             {CactusClick0, "CactusClick0"},
                                             {AchievementBanner0, "AchievementBanner0"},
                                             {BarrelHit0, "BarrelHit0"},
                                             {BarrelExplode0, "BarrelExplode0"},
                                             {PopupGift0, "PopupGift0"},
                                             {PopupMap0, "PopupMap0"},
                                             {ResetLevel1, "ResetLevel1"},
                                             {ResetLevel2, "ResetLevel2"},
                                             {ResetLevel3, "ResetLevel3"},
                                             {ResetLevel4, "ResetLevel4"},
                                             {ResetLevel5, "ResetLevel5"},
                                             {ResetIntro0, "ResetIntro0"},
                                             {ResetOutro0, "ResetOutro0"},
                                             {AchievementReward0, "AchievementReward0"},
                                             {RelicPurchase0, "RelicPurchase0"},
                                             {PerkPurchase0, "PerkPurchase0"},
                                             {PositiveEvent0, "PositiveEvent0"},
                                             {None, "None"}});
}

} // namespace zanto
