/*
 * Plays the city screen by touch and by direct calls: the strip of restaurants, their kitchens,
 * the crowds in the street and the banners above it. Visit installs the restaurants' records,
 * boots and enters the city, where the strip then stands on the last restaurant owned. Restaurants
 * are numbered from 0, and the one after the last owned is for sale. From there a test taps, lets
 * time pass and compares the restaurant's state, the purse and what the screen offers. Purses are
 * often set to an exact price, so that a second or wrong charge would show.
 */
#include "city_test.h"
#include "core/shared/sprite_resources.h"
#include "core/text/languages.h"
#include "economy/city/block_data.h"
#include "economy/city/chef_controller.h"
#include "economy/city/ui_map_manager.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/crowd/barrel_balloon.h"
#include "economy/crowd/barrel_object.h"
#include "economy/crowd/crowd_globe_text.h"
#include "economy/crowd/crowd_instantiator.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/crowd/crowd_people.h"
#include "economy/crowd/frame_player.h"
#include "economy/restaurants/ingredient_fx.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "economy/sky/background_controller.h"
#include "economy/visitors/taco_phrases.h"
#include "engine/text/text_style.h"
#include "progression/perks/perk_manager.h"
#include "progression/quests/quest_manager.h"
#include "scene/kit/kit.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_center_on_child.h"

namespace zanto {
namespace {

// A restaurant's record, its parts joined by #. The first is the level, the second the ticks it
// stays open, with -1 for a sleeping one, and the third the tacos it pays on waking.
constexpr const char* Open = "5#50000#0#1#5";
constexpr const char* Asleep = "5#-1#100#1#5";
// Points on the screen. The first lies on the building of the centred restaurant; the other two,
// near the edges, move the strip one restaurant to the left or right.
constexpr Vec2 Building{160, 280};
constexpr Vec2 LeftOfIt{8, 240};
constexpr Vec2 RightOfIt{312, 240};

class CityScreenTest : public CityTest {
protected:
    // The order matters: the records must be in place before Boot reads them, and the city can be
    // entered only in a running game.
    void Visit(const std::vector<std::string>& records)
    {
        Own(records);
        Boot();
        EnterCity();
    }

    // Takes a button's name or a point. The wait lets a glide or an opening overlay come to rest,
    // so that the next tap meets a still screen. Tests that look into the middle of a movement use
    // game.Tap and a shorter wait instead.
    void TapAndWait(const auto& where)
    {
        game.Tap(where);
        game.Wait(1.2);
    }

    static int Centred() { return CityBuilder::CentredIndex(); }
    // Three panels serve the whole strip in turn, so restaurants 1 and 4 share panel 1. The result
    // holds a restaurant's crowd only while the strip stands near it.
    static CrowdInstantiator& CrowdAt(int restaurant) { return *CrowdManager::Instance->m_CrowdPanels[restaurant % 3]; }
};

TEST_F(CityScreenTest, ARestaurantIsBoughtAndLevelledByTouch)
{
    Visit({Asleep});
    // The strip stands on restaurant 0, the only one owned, so one step to the right is the one
    // for sale.
    TapAndWait(RightOfIt);
    ASSERT_EQ(Centred(), 1);
    Tacos() = City().GetRestaurantCost(1);
    TapAndWait("restaurant/buy");
    ASSERT_EQ(game.Get("V2_RestaurantCount"), "2");
    EXPECT_TRUE(Rest(1).m_IsAwake);
    EXPECT_TRUE(Rest(2).m_ForSale);
    EXPECT_EQ(Centred(), 1);

    TapAndWait("restaurant/edit");
    GameData::Instance->m_TacoClonerActivated = true; // or the store would offer it after the level-up
    // Enough for a single level. The second tap must then leave the level at 2 and bring up a
    // popup.
    Tacos() = Rest(1).GetLevelUpCost();
    TapAndWait("level-up");
    EXPECT_EQ(Rest(1).m_RestaurantLevel, 2);
    TapAndWait("level-up");
    EXPECT_EQ(Rest(1).m_RestaurantLevel, 2);
    EXPECT_TRUE(PopUpManager::Instance->IsPopupActive());
}

TEST_F(CityScreenTest, EachRestaurantHasAChefOfItsOwnInTheStreet)
{
    Visit({Open, Open, Open});
    // Numbered as the restaurants are, like the portraits of the kitchens.
    std::set<std::string> cooks;
    for (const ChefController* figure : Scene::Current().FindAll<ChefController>()) {
        // Other figures also carry a ChefController, and some stand at restaurants that are not
        // owned; only the cooks of 0 to 2 are looked at.
        if (!figure->m_isChef || figure->m_RestaurantID > 2)
            continue;
        const std::string frame = figure->m_Image->sprite.Name();
        EXPECT_TRUE(frame.starts_with(fmt::format("people/Chef{:02}_", figure->m_RestaurantID))) << frame;
        // Cut at the first underscore, the name keeps the cook and drops the frame of his
        // animation, so "people/Chef01" counts once however he is moving. Three entries mean that
        // each restaurant has a different one.
        cooks.insert(frame.substr(0, frame.find('_')));
    }
    EXPECT_EQ(cooks.size(), 3);
}

// A restaurant that closes while the player rolls keeps its cook until he comes by, who sees him go.
TEST_F(CityScreenTest, TheCookOfARestaurantThatClosedUnseenLeavesAsThePlayerComesBy)
{
    Visit({Open});
    const auto cooks = Scene::Current().FindAll<ChefController>();
    // More than one figure can belong to restaurant 0, so the one that is active and not faded out
    // is picked.
    const auto cook = std::ranges::find_if(cooks, [](const ChefController* figure) {
        return figure->m_isChef && figure->m_RestaurantID == 0 && figure->GetNode().IsActiveInHierarchy()
            && figure->m_Image->color.a > 0;
    });
    ASSERT_NE(cook, cooks.end());
    const Image& picture = *(*cook)->m_Image;

    TapAndWait("navigation/taco");
    Rest(0).GoSleep(); // as its last tick does
    Rest(0).ChangeButtonState();
    game.Wait(2);
    EXPECT_EQ(picture.color.a, 1) << "out of sight nothing moves";
    // A plain tap and a short wait, to catch the cook while he fades: after 0.2 seconds he is
    // partly gone, after 0.7 wholly.
    game.Tap("navigation/city");
    game.Wait(0.2);
    EXPECT_GT(picture.color.a, 0);
    EXPECT_LT(picture.color.a, 1);
    game.Wait(0.5);
    EXPECT_EQ(picture.color.a, 0);
}

TEST_F(CityScreenTest, TheButtonAndTheBuildingBothWakeARestaurantOnce)
{
    Visit({Asleep, Asleep});
    // Good luck is ruled out, so that the payment is exactly what the record holds.
    GameData::Instance->m_GoodLuckChances = 0;
    Tacos() = 0;
    QuestManager& quest = *QuestManager::Instance;
    quest.m_CurQuestType = QuestType::WakeUpRestaurant;
    quest.m_CurStatus = QuestStatus::InProgress;
    quest.m_CurAmount = 0;
    quest.m_NeededAmount = 10;
    game.Tap("restaurant/wake");
    Rest(1).m_Controller->m_BlockData->WakeUP(); // as when the same tap reaches the strip too
    // The second call must do nothing: the quest counts one wake-up, and the 100 tacos of the
    // record are paid once, not as 200.
    EXPECT_EQ(quest.m_CurAmount, 1);
    EXPECT_EQ(Tacos(), 100);
    EXPECT_EQ(Rest(1).M_CurHappiness(), 4);

    game.Wait(1);
    // The strip stood on restaurant 1. The other sleeper is brought to the middle, to be woken by
    // a tap on its building instead of the button.
    TapAndWait(LeftOfIt);
    TapAndWait(Building);
    EXPECT_TRUE(Rest(0).m_IsAwake);
    EXPECT_EQ(Rest(0).M_CurHappiness(), 4);
    EXPECT_FALSE(PopUpManager::Instance->IsPopupActive());
}

// The wake button shows what the wake-up pays: the cloner's double, and no more than the counter can hold.
TEST_F(CityScreenTest, AWakeUpPaysWhatItsButtonShows)
{
    struct Case {
        bool cloner;
        double stored;
        const char* shown;
    };
    // The cloner makes 2468 of 1234. It would make 1.2e49 of 6e48, which is more than the counter
    // holds, so both the button and the purse must show 9.999G.
    for (const auto& [cloner, stored, shown] :
         {Case{false, 1234, "1234"}, {true, 1234, "2468"}, {false, 6e48, "6.000G"}, {true, 6e48, "9.999G"}}) {
        // Saved before Visit, so that the start inside it already finds the cloner. The restart at
        // the end of the loop gives the next case a new start.
        game.Set("V2_TacoClonerStatus", cloner ? 1 : 0);
        Visit({fmt::format("5#-1#{}#1#5", stored)});
        GameData::Instance->m_GoodLuckChances = 0;
        Tacos() = 0;
        const Label& button = *Rest(0).m_Controller->m_BlockData->m_ButtonProfitsContent;
        EXPECT_EQ(PlainText(button.Text()), shown) << stored << (cloner ? " cloned" : "");
        game.Tap("restaurant/wake");
        EXPECT_EQ(TacoBase::To4DFormat(Tacos()), shown) << stored << (cloner ? " cloned" : "");
        EXPECT_EQ(Tacos(), GameData::Instance->TacosReceived(stored));
        game.Restart();
    }
}

TEST_F(CityScreenTest, ATapOnABannerIsNotAlsoATapOnTheStreet)
{
    Visit({Open, Open, Open});
    AvisosController& banners = *AvisosController::Instance;
    // These two take the upper places, so that the banner of the sleeping restaurant comes low
    // enough to lie over the street.
    banners.TrySubscribeAviso(AvisoID::QuestFinished);
    banners.TrySubscribeAviso(AvisoID::FinishedIngredient, 2);
    // With one tick left, restaurant 0 closes during the wait and raises its banner by itself.
    Rest(0).SetTicksInRestaurant(1);
    game.Wait(2);
    const int slot = banners.GetIndexOfAvisoType(AvisoType::SleepRest);
    ASSERT_GE(slot, 2) << "only the lower banners lie over the street";

    // A banner's place in the list is not the number of its button; the subscription's
    // m_RecTAnimID leads from one to the other.
    const Node& banner = banners.m_AvisosButtons[banners.m_SubscribedAvisos[slot].m_RecTAnimID]->GetNode();
    TapAndWait(*game.Locate(banner) + Vec2{15, 0});
    // Moving from restaurant 2 to 0 is the banner's answer. The restaurant is still asleep, so its
    // building did not take the same tap.
    EXPECT_EQ(Centred(), 0);
    EXPECT_FALSE(Rest(0).m_IsAwake);
}

TEST_F(CityScreenTest, TheSleepBannerNudgesTheWakeButtonOfTheSleeperItIsAlreadyOn)
{
    Visit({Asleep, Asleep});
    game.Wait(2);
    AvisosController& banners = *AvisosController::Instance;
    const int slot = banners.GetIndexOfAvisoType(AvisoType::SleepRest);
    ASSERT_GE(slot, 0);
    const Node& banner = banners.m_AvisosButtons[banners.m_SubscribedAvisos[slot].m_RecTAnimID]->GetNode();
    const Node& wake = Rest(1).m_Controller->m_BlockData->m_ButtonProfits->GetNode();
    // The sleeper is already in the middle, so the strip has nowhere to go and the nudge is the
    // only answer the player can get.
    ASSERT_EQ(Centred(), 1);
    game.Tap(*game.Locate(banner));
    // Short enough to catch the button while it is enlarged; a second later it must be back at its
    // size exactly.
    game.Wait(0.15);
    EXPECT_EQ(Centred(), 1);
    EXPECT_GT(wake.Scale().x, 1.02f) << "the tap is answered where the player already is";
    game.Wait(1);
    EXPECT_FLOAT_EQ(wake.Scale().x, 1);
}

TEST_F(CityScreenTest, TheMinimapReachesOnlyWhatIsOwnedOrForSale)
{
    Visit({Open, Asleep, Open});
    TapAndWait("icon-0");
    EXPECT_EQ(Centred(), 0);
    // Restaurants 0 to 2 are owned and 3 is for sale, so 4 is out of reach and the strip stays
    // where it was.
    TapAndWait("icon-4");
    EXPECT_EQ(Centred(), 0);
    TapAndWait("icon-3");
    EXPECT_TRUE(game.CanTap("panel-3/restaurant/buy"));

    // Restaurant 1 is the only one asleep, so the strip has to stop there.
    City().GoToNextSleepingRestaurant();
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("panel-1/restaurant/wake"));
}

TEST_F(CityScreenTest, TheStripEndsAtTheThirtiethAndItsPedestalStaysLinked)
{
    Visit(std::vector<std::string>(30, Open));
    ASSERT_EQ(Centred(), 29);
    // One step further would be a thirty-first restaurant, so the goal has to stay at 29.
    TapAndWait(RightOfIt);
    EXPECT_EQ(UIMapManager::Instance->m_CityCenterOnChild->GetGoalIndexUnprotected(), 29);

    // The panel beyond the end has borrowed restaurant 29 and now moves on.
    TapAndWait(LeftOfIt);
    ASSERT_NE(Rest(29).m_Barrel, nullptr);
    // Filling slot 1 raises flag 1 on the barrel that the restaurant is linked to. If the panel
    // that moved on had taken the link along, the flag would not show there.
    Use(29, 1, SlotType::Ingredient, IngredientOf(IngredientType::ExtraSalsa));
    EXPECT_TRUE(Rest(29).m_Barrel->m_Flags[1]->IsActive());
}

TEST_F(CityScreenTest, SlotsAreOfferedOneAtATime)
{
    Visit({Open});
    // The price of slot 1 alone. Both purchases below leave exactly 0, so slot 0 takes nothing
    // from the purse.
    GameData::Instance->m_PremiumCoinAmout = Rest(0).GetSlotCost(1);
    TapAndWait("restaurant/edit");
    TapAndWait("salsa");
    EXPECT_FALSE(game.CanTap("slot-1"));
    const UIRestaurantEditManager& kitchen = *UIRestaurantEditManager::Instance;
    const SpriteResources& sprites = *SpriteResources::Instance;
    EXPECT_EQ(kitchen.m_SlotIcons[2]->sprite, sprites.m_IngrSlotStatus[0]) << "a slot not offered yet shows its lock";
    EXPECT_EQ(kitchen.m_SlotButtonImages[2]->sprite, scene::ButtonSprite(scene::Look::Pressed));
    EXPECT_TRUE(game.Shows(std::to_string(Rest(0).GetSlotCost(2)))) << "and its price";
    TapAndWait("slot-0");
    EXPECT_FALSE(game.CanTap("slot-2"));
    TapAndWait("slot-1");
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, 0);
    // The slot is on offer now, but the purse is empty, so it has to stay locked.
    TapAndWait("slot-2");
    EXPECT_TRUE(Rest(0).m_BonusSlots[1].m_IsUnlocked);
    EXPECT_FALSE(Rest(0).m_BonusSlots[2].m_IsUnlocked);
}

TEST_F(CityScreenTest, TheEmptyPlateTakesATapAsItsButtonDoesAndNoOtherPlateSpends)
{
    Visit({Open});
    // The purse can pay for the slot, so want of coins is not what stops the tap on the locked
    // plate.
    GameData::Instance->m_PremiumCoinAmout = Rest(0).GetSlotCost(0);
    TapAndWait("restaurant/edit");
    TapAndWait("salsa");
    TapAndWait("shelf-0/plate");
    EXPECT_FALSE(Rest(0).m_BonusSlots[0].m_IsUnlocked) << "a locked plate buys nothing";
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, Rest(0).GetSlotCost(0));
    TapAndWait("slot-0");
    ASSERT_TRUE(Rest(0).m_BonusSlots[0].m_IsUnlocked);
    TapAndWait("shelf-0/plate");
    EXPECT_EQ(UIOverlayManager::Instance->m_CurState, OverlayID::Inventory) << "the plus opens the pantry";
}

TEST_F(CityScreenTest, ASlotsButtonChargesWhatItShowsAndASlotAtWorkShowsAPlaqueInstead)
{
    Visit({Open, Open, Asleep});
    const int release = GameData::Instance->m_RelicReleaseCost;
    // At a price of 0 the first case could not be told from the relic that comes out for free.
    ASSERT_GT(release, 0);
    Use(0, 0, SlotType::Relic, Index(RelicType::ExtraSalsa));
    Use(0, 1, SlotType::Ingredient, IngredientOf(IngredientType::ExtraSalsa));
    Use(1, 0, SlotType::Relic, Index(RelicType::OpenMult));
    Use(2, 0, SlotType::Relic, Index(RelicType::ExtraSalsa));
    TapAndWait("restaurant/edit");
    TapAndWait("salsa");
    UIRestaurantEditManager& kitchen = *UIRestaurantEditManager::Instance;
    const struct {
        int restaurant;
        int slot;
        int price; // -1: no button
        const char* what;
    } cases[] = {
        {0, 0, release, "a relic in an open restaurant"},
        {0, 1, -1, "an ingredient"},
        {1, 0, -1, "a relic that holds the open time"},
        {2, 0, 0, "a relic in a sleeping restaurant"},
    };
    for (const auto& [restaurant, slot, price, what] : cases) {
        SCOPED_TRACE(what);
        kitchen.RestaurantClick(restaurant);
        kitchen.ShowRestInfo(RestInfo::SalsaEdit);
        // An empty purse first: a button with a price must then be grey and refuse, while the free
        // one keeps its plain look and works.
        GameData::Instance->m_PremiumCoinAmout = 0;
        game.Wait(0.6);
        const std::string button = fmt::format("slot-{}", slot);
        EXPECT_EQ(game.CanTap(button), price >= 0);
        // Either the button or the plaque stands at a slot, never both: the plaque is expected
        // exactly where the price is -1.
        EXPECT_EQ(kitchen.m_SlotPlaques[slot]->IsEnabled(), price < 0);
        if (price < 0) {
            EXPECT_TRUE(kitchen.IsSlotAtWork(slot));
            continue;
        }
        EXPECT_EQ(kitchen.SlotButtonPrice(slot), price);
        EXPECT_EQ(kitchen.m_SlotButtonImages[slot]->ink, price > 0 ? Ink::Grey : Ink::Plain) << "greyed while short";
        if (price > 0) {
            EXPECT_TRUE(game.Shows(std::to_string(price)));
            TapAndWait(button);
            EXPECT_TRUE(Rest(restaurant).HasSlotARelic(slot)) << "nothing is released on credit";
            // The refused tap has brought up a popup. It is put away before the second try, which
            // has to reach the button beneath it.
            PopUpManager::Instance->HidePopup(PopUpLayer::Bot, true);
            game.Wait(0.6);
        }
        // Exactly the price, so a charge that differed from the one shown would not leave 0. In
        // the free case this is 0, and the relic comes out with an empty purse.
        GameData::Instance->m_PremiumCoinAmout = price;
        TapAndWait(button);
        EXPECT_FALSE(Rest(restaurant).HasSlotARelic(slot));
        EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, 0);
    }
}

// In Spanish one word cannot stand over both: the city counts down to the siesta, the kitchen gives a whole opening.
TEST_F(CityScreenTest, TheCityCountsDownToClosingAndTheKitchenNamesTheWholeOpening)
{
    game.Set("V2_Language", Index(GameLanguages::ES));
    Visit({Open});
    EXPECT_TRUE(game.Shows("Cierra en"));
    EXPECT_FALSE(game.Shows("Turno"));

    TapAndWait("restaurant/edit");
    EXPECT_TRUE(game.Shows("Turno"));
    EXPECT_FALSE(game.Shows("Cierra en"));
}

// A relic that holds the open time cannot be taken out of an open restaurant, also when the restaurant wakes under the
// kitchen and its button has not yet been put away.
TEST_F(CityScreenTest, ARelicThatHoldsTheOpenTimeStaysWhenItsRestaurantWakesUnderTheKitchen)
{
    Visit({Asleep});
    Use(0, 0, SlotType::Relic, Index(RelicType::OpenMult));
    TapAndWait("restaurant/edit");
    TapAndWait("salsa");
    ASSERT_TRUE(game.CanTap("slot-0")) << "asleep, the relic comes out for free";
    // The purse can pay the release, so only the rule about open restaurants can refuse it. The
    // amount is kept to show that nothing was charged.
    const int coins = GameData::Instance->m_PremiumCoinAmout = GameData::Instance->m_RelicReleaseCost;
    // The restaurant wakes and the tap follows at once, with no wait between them in which the
    // kitchen could put the button away.
    Rest(0).NewDawn(false, false);
    game.Tap("slot-0");
    EXPECT_TRUE(Rest(0).HasSlotARelic(0));
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, coins);
    game.Wait(0.6);
    EXPECT_FALSE(game.CanTap("slot-0")) << "then its button is put away";
}

// The figure is the production with the salsa, so a kitchen without any makes 100% of its own, not a hundred more.
TEST_F(CityScreenTest, AKitchenWithoutSalsaProducesItsOwnHundredPercent)
{
    Visit({Open});
    TapAndWait("restaurant/edit");
    TapAndWait("salsa");
    EXPECT_TRUE(game.Shows("Production with salsa (100%)"));
    EXPECT_FALSE(game.Shows("+100%"));
}

TEST_F(CityScreenTest, AKitchenReopenedAtOnceStaysOpen)
{
    Visit({Open});
    TapAndWait("restaurant/edit");
    // Closing and opening follow each other with no time between them. After a second the end of
    // the closing has gone by too, and it must not have taken the reopened kitchen along.
    UIRestaurantEditManager::Instance->ClosingOverlay(false);
    UIRestaurantEditManager::Instance->OpeningOverlay(false);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("level-up"));
}

TEST_F(CityScreenTest, ACrowdGrowsWithTheLevelAndNeverWaitsForSomebodyWhoIsNotThere)
{
    Visit({Open, "60#50000#0#1#5"});
    // Counts the people on show for whom the given member function holds. Passing IsShown itself
    // therefore counts everybody on show.
    const auto count = [](int restaurant, auto is) {
        return std::ranges::count_if(CrowdAt(restaurant).crowd,
                                     [is](CrowdPeople* person) { return person->IsShown() && (person->*is)(); });
    };
    // Level 5 brings four people, while level 60 fills every place the panel has.
    EXPECT_EQ(count(0, &CrowdPeople::IsShown), 4);
    EXPECT_EQ(count(1, &CrowdPeople::IsShown), std::ssize(CrowdAt(1).crowd));
    EXPECT_GE(count(1, &CrowdPeople::IsSpecial), 7);

    // A share of 100 makes all four people special. The relic put in next must show on just one of
    // them.
    CrowdAt(0).percentPerLevel_special = 100;
    Use(0, 0, SlotType::Relic, Index(RelicType::ExtraSalsa));
    EXPECT_EQ(count(0, &CrowdPeople::IsSpecial), 4);
    EXPECT_EQ(count(0, &CrowdPeople::IS_RELIC), 1);
}

TEST_F(CityScreenTest, ScrollingAwaySilencesTheSpeaker)
{
    Visit({Open, Open});
    const CrowdGlobeText& globe = *CrowdManager::Instance->cgt_Ref;
    // Speech starts in its own time, so up to a minute is allowed. The strip is moved while the
    // globe is still growing, and the speaker stands in the crowd of restaurant 1.
    ASSERT_TRUE(game.WaitUntil([&] { return globe.Appearing(); }, 60));
    game.Tap(LeftOfIt);
    game.Wait(0.1);
    EXPECT_FALSE(globe.IsVisible());
    EXPECT_TRUE(std::ranges::none_of(CrowdAt(1).crowd, &CrowdPeople::SPEAKING));
}

TEST_F(CityScreenTest, NobodyIsLeftSpeakingWithoutAPhraseOrAGlobe)
{
    Visit({Open});
    CrowdManager& crowds = *CrowdManager::Instance;
    const CrowdGlobeText& globe = *crowds.cgt_Ref;
    CrowdInstantiator& panel = CrowdAt(0);
    // Asks for a message twenty times with no time passing between, then counts who is marked as
    // speaking. One request alone might miss the case by chance.
    const auto askOften = [&] {
        for (int i = 0; i < 20; ++i)
            crowds.MakeMessage();
        return std::ranges::count_if(panel.crowd, &CrowdPeople::SPEAKING);
    };

    // Visible but no longer appearing. The person who spoke last is still marked, and none of the
    // twenty requests may add a second.
    ASSERT_TRUE(game.WaitUntil([&] { return globe.IsVisible() && !globe.Appearing(); }, 90));
    EXPECT_EQ(askOften(), 1) << "while the globe shrinks";
    ASSERT_TRUE(game.WaitUntil([&] { return !globe.IsVisible(); }));

    // The special phrases for an open restaurant are removed and everybody is made special, so
    // whoever is picked has no phrase. Nobody may be marked as speaking then.
    TacoPhrases::Instance->m_Language.front().m_RestaurantStates[Index(RestaurantStates::Awake)].m_Special.clear();
    for (CrowdPeople* person : panel.crowd)
        person->SetIDs(true, true, -1);
    EXPECT_EQ(askOften(), 0) << "when nobody has anything to say";

    for (CrowdPeople* person : panel.crowd)
        person->SetIDs(false, false, -1);
    EXPECT_EQ(askOften(), 0) << "in an empty street";

    // A speaker is assigned but the message is empty, so the globe must not come up.
    crowds.cgt_Ref->AssignMessage(panel.crowd.front(), &panel.crowd.front()->GetNode(), {-100, 100});
    crowds.cgt_Ref->MakeMessage("");
    EXPECT_FALSE(globe.IsVisible());
}

TEST(CrowdGlobe, WrapsByWidthAndKeepsALoneMarkWithItsWord)
{
    // The number is the width of the widest line, without the space at a break. Chinese, Japanese
    // and Korean signs count as two and the zero-width space as nothing: "타코 하나 더" is 4 + 1 + 4 +
    // 1 + 2 = 12. A word without a place to break stays whole, and the lone "!" goes down together
    // with "taco".
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Just one more", "Just one more", 13},
        {"It is always taco time", "It is always \ntaco time", 12},
        {"Encore un taco !", "Encore un \ntaco !", 9},
        {"Donaudampfschifftaco", "Donaudampfschifftaco", 20},
        {"タコスを もう一つ ください", "タコスを \nもう一つ \nください", 8},
        {"타코 하나 더 주세요", "타코 하나 더 \n주세요", 12},
        {"辛くないよ。\u200Bほんとだよ。", "辛くないよ。\u200B\nほんとだよ。", 12},
        {"关门了？\u200B不是吧！", "关门了？\u200B\n不是吧！", 8},
        {"老板，\u200B来！", "老板，\u200B来！", 10}};
    for (const auto& [phrase, text, width] : cases) {
        const CrowdGlobeText::Wrapped wrapped = CrowdGlobeText::Wrap(phrase);
        EXPECT_EQ(wrapped.text, text);
        EXPECT_EQ(wrapped.width, width) << phrase;
    }
}

TEST_F(CityScreenTest, AFrameCarriedIntoAShorterAnimationWraps)
{
    Boot();
    FramePlayer player;
    // Frame 5 lies past the end of this animation. The player must come round to a picture that
    // exists instead of naming one that does not.
    player.Play("Idle", 5);
    EXPECT_EQ(player.Picture("P01_M01_").Name(), "people/P01_M01_idle1");
}

TEST_F(CityScreenTest, AChefHappierThanHisMaximumDropsNoHappiness)
{
    Visit({Open});
    PerkManager::Instance->m_ChefHappiness = 12;
    City().RefreshRestaurantsHappiness();
    // Dropped happiness would be one more thing to tap, so an unchanged number of buttons tells
    // that none fell.
    const std::size_t buttons = game.Buttons().size();
    IngredientFX::Instance->DisplayAt(0, 0, -1, 1);
    EXPECT_FALSE(IngredientFX::Instance->m_IngredientImgs[0]->IsEnabled()) << "a pair leaves the middle free";
    game.Wait(1.5);
    EXPECT_EQ(game.Buttons().size(), buttons);
}

TEST_F(CityScreenTest, AnEventsBackdropHoldsOffTheComboUntilItEnds)
{
    Boot();
    BackgroundController& backdrop = *BackgroundController::Instance;
    // Kept from before the event, to show at the end that the very same picture comes back.
    const Sprite idle = backdrop.m_Material->GetTexture("_BaseTex");
    backdrop.TrySetEffectBegin(false);
    // The wait follows the controller's own transition time with a little to spare, so a change of
    // that time does not break the test.
    game.Wait(backdrop.m_TimeToTransition + 0.1);
    EXPECT_EQ(backdrop.m_Material->GetTexture("_BaseTex"), backdrop.m_BadEffectTexture);
    EXPECT_FALSE(backdrop.TrySetTransition(false));

    backdrop.TrySetEffectEnd(true);
    game.Wait(backdrop.m_TimeToTransition + 0.1);
    EXPECT_EQ(backdrop.m_Material->GetTexture("_BaseTex"), idle);
}

} // namespace
} // namespace zanto
