// Where the tour goes. A new screen, tab or pop-up gets a stop here.
#include "scene/tour.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/text/text_files.h"
#include "economy/carnes/carne_button_data.h"
#include "economy/city/ui_map_manager.h"
#include "economy/counters/globe_text_stats.h"
#include "economy/counters/globe_text_taco.h"
#include "economy/crowd/crowd_globe_text.h"
#include "economy/crowd/crowd_instantiator.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/text/text_block.h"
#include "harness/lesson_follower.h"
#include "platform/adverts.h"
#include "progression/achievements/achievement_alert_manager.h"
#include "progression/achievements/achievement_base.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/events/event_manager.h"
#include "progression/events/jarron_manager.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_physics.h"
#include "progression/planets/planets.h"
#include "progression/prestige/prestige_barrel_popup.h"
#include "progression/quests/quest_manager.h"
#include "progression/ritual/reset_ritual_popup.h"
#include "services/social/rate_popup.h"
#include "services/store/premium_store_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorials.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// Looked up at each call, because some legs crash the game and start it again on the way.
PopUpManager& Popups()
{
    return *PopUpManager::Instance;
}

// Looks at a pop-up that has just been asked for, and answers it.
void Answer(Tour& tour, const std::string& stop, const std::string& button)
{
    // The button that will answer is also the sign that the pop-up has come. The half second lets
    // it settle before the look.
    tour.Play(fmt::format("await {}\nwait 0.5", button));
    tour.Look(stop);
    tour.Go(button);
}

// A mascot's globe grows with its line, which breaks only at blanks.
void ExpectGlobesOnScreen()
{
    // World coordinates start from the middle of the screen, so at a width of 480 the right edge
    // may lie at 240 at most.
    for (const GlobeTextStats* globe : Scene::Current().FindAll<GlobeTextStats>())
        EXPECT_LE(globe->m_GlobeBody->GetNode().WorldRect().max.x, Screen::Size().x / 2) << globe->m_Message;
}

// The fixed captions of everything that is built, whether or not another leg gets to see it.
void Captions(Tour& tour)
{
    tour.Boot();
    // Each caption is checked without stopping at the first that overflows, so one run names them
    // all.
    for (const Label* label : Scene::Current().FindAll<Label>())
        EXPECT_FALSE(label->Overflows()) << label->GetNode().Path() << ": " << label->Text();
}

void NewGame(Tour& tour)
{
    // A new game is a save without keys. Each line of the dump holds a word, a key and the rest,
    // so the loop takes the key and throws the rest away.
    std::istringstream keys(tour.game.Dump());
    for (std::string set, key, rest; keys >> set >> key && std::getline(keys, rest);)
        tour.game.Unset(key);

    // The first wait starts the game, and it is short enough to catch the loading screen.
    tour.game.Wait(0.2);
    tour.Look("loading");
    Answer(tour, "consent", "question/right");
    harness::LessonFollower player(tour.game);
    for (int scene = 0; scene < 9; ++scene) {
        tour.game.Wait(2);
        tour.Look(fmt::format("intro-{}", scene));
        // The look comes before the step, so each scene is seen before the player's answer moves
        // it on.
        player.Step();
    }
}

void TacoScreen(Tour& tour)
{
    tour.Boot();
    tour.Look("resting");
    tour.Visit("currencies", "currencies");
    tour.Visit("navigation/menu", "menu");
    // The second tap closes the menu again, which would otherwise be in the way of the rolls.
    tour.Go("navigation/menu");
    harness::LessonFollower player(tour.game);
    for (int roll = 0; roll < 40; ++roll)
        player.Roll();
    tour.Look("combo");
    // Started directly, since playing until a fiesta comes would take a time nobody can foretell.
    FiestaManager::Instance->StartFiesta(FiestaType::Fiesta1);
    for (int moment = 0; moment < 2; ++moment) {
        tour.game.Wait(1);
        tour.Look(fmt::format("fiesta-{}", moment));
    }
}

void Carnes(Tour& tour)
{
    tour.Go("carnes");
    tour.LookDownList("list");
    // The first row tells of a carne drawn by lot.
    CarneButtonData& saying = *Scene::Current().Find<CarneButtonData>();
    // Every line is put into the same label in turn, so all are measured without waiting for the
    // lot to draw them.
    for (int carne = 0; carne < TacoBase::MAXCARNES; ++carne) {
        const std::string line =
            LanguageData::GetLanguage("Carnes", carne) + ": " + LanguageData::GetLanguage("FlavorCarnes", carne);
        saying.m_Description->SetText(line);
        EXPECT_FALSE(saying.m_Description->Overflows()) << line;
    }

    // Saved keys count only at a start, so the game is stopped first and the next Go starts it
    // again.
    tour.game.Crash();
    tour.game.Set("V2_CurCarne", 1);
    tour.game.Set("V2_TacoLevel", "0#1");
    tour.Go("carnes");
    tour.LookDownList("locked");
}

void Adverts(Tour& tour)
{
    tour.game.Set("V2_TUTOPopupVideoAd", 0);
    tour.Visit("free-tapper", "tapper-offer");
    tour.Go("tapper-offer/watch");
    // The question is not sure to come, so it is answered only if it is there.
    if (tour.game.CanTap("video-question/ok"))
        Answer(tour, "question", "video-question/ok");
    // Four looks 1.5 seconds apart follow the clip. The button that collects is awaited
    // afterwards, however long the clip runs.
    for (int moment = 0; moment < 4; ++moment) {
        tour.Look(fmt::format("clip-{}", moment));
        tour.game.Wait(1.5);
    }
    Answer(tour, "clip-end", "advert/screen/bottom/collect");
    Answer(tour, "success", "success/ok");
    tour.Look("tapper-running");

    // The next adverts are the other films, in turn.
    for (int film = 1; film < 3; ++film) {
        platform::Adverts().ShowRewardedVideo();
        // Each film is seen in the middle of its three thirds. One of 30 seconds is looked at
        // after 5, 15 and 25: half a third first, then a whole one each time.
        const double third = platform::Adverts().Playing()->seconds / 3;
        for (int shot = 0; shot < 3; ++shot) {
            tour.game.Wait(shot == 0 ? third / 2 : third);
            tour.Look(fmt::format("film-{}-{}", film, shot));
        }
        // Closed by hand after the last look, so that the next film can be shown.
        tour.Go("advert/screen/top/close");
    }
}

void Pinatas(Tour& tour)
{
    tour.Boot();
    PinataManager& pinatas = *PinataManager::Instance;
    // Clears away whatever a prize leaves behind, so that the next piñata finds the taco screen
    // free: a suggestion is closed, a fiesta is waited out for up to 120 seconds, and a prize that
    // led to another screen is left again.
    const auto takePrize = [&tour](const std::string& stop) {
        Answer(tour, stop, "pinata-prize/ok");
        if (tour.game.CanTap("suggestion/close"))
            tour.Go("suggestion/close");
        tour.game.WaitUntil([] { return !FiestaManager::Instance->IsOnFiesta(); }, 120);
        tour.game.Wait(2);
        if (!UIDisplayController::Instance->IsTacoDisplayed())
            tour.Go("navigation/taco");
    };
    pinatas.DEBUG_FORCE_NORMAL_PINATA = pinatas.DEBUG_FORCE_SUPER_PINATA = true;
    for (const bool super : {false, true}) {
        // One number is cast to both prize enums, so a single range up to ChefUpgrade serves both
        // kinds of piñata.
        for (int prize = 0; prize <= Index(NPinataPrize::ChefUpgrade); ++prize) {
            pinatas.DEBUG_NORMAL_FORCEDPRIZE = static_cast<NPinataPrize>(prize);
            pinatas.DEBUG_SUPER_FORCEDPRIZE = static_cast<SPinataPrize>(prize);
            super ? pinatas.DisplayChozaPinata() : pinatas.InstaSpawnPinata();
            tour.game.Wait(0.6);
            // The name serves as the button to tap and as the start of each stop's name.
            const char* name = super ? "super-pinata" : "pinata";
            // The hanging piñata looks the same whatever it holds, so it is looked at once for
            // each kind.
            if (prize == 0)
                tour.Look(name);
            // The number of hits is left to the piñata: it is tapped until its physics no longer
            // has it hanging.
            while ((super ? pinatas.m_SpecialPinataPhysics : pinatas.m_NormalPinataPhysics)->IsHanging())
                tour.game.Tap(name);
            takePrize(fmt::format("{}-{}", name, prize));
        }
    }
    for (int boost = 0; boost <= Index(BoostPrize::Carnaval); ++boost) {
        // The golden piñata takes its prize from the store, so this is set before it is displayed.
        UIStoreManager::Instance->m_PrizeType = static_cast<BoostPrize>(boost);
        pinatas.DisplayGoldenPinata(false);
        takePrize(fmt::format("golden-{}", boost));
    }
}

void Events(Tour& tour)
{
    // Every event is played from this copy, so that what one takes or gives does not reach the
    // next.
    const std::string save = tour.game.Dump();
    for (int event = 1; event <= Index(TacoEventType::MULTIPINATAS); ++event) {
        tour.Play(save);
        tour.Boot();
        EventManager& events = *EventManager::Instance;
        events.m_FORCEEVENT = true;
        events.m_FORCEDEVENT = static_cast<TacoEventType>(event);
        // Odd events get 100 and even ones 0, so the tour meets both settings.
        events.m_ExtraZantaSuerteProb = event % 2 ? 100 : 0;
        events.m_RemainingCountTime = 1;
        // The first wait ends while input is still locked, which is when the jars are coming. The
        // second, further down, ends when they can be thrown at.
        tour.game.WaitUntil([&] { return events.m_ProcessingEvent; }, 15);
        tour.game.Wait(0.8);
        if (event == 1)
            tour.Look("coming");
        tour.game.WaitUntil([&] { return events.m_ProcessingEvent && !GameData::Instance->m_InputLocked; }, 15);
        if (event == 1)
            tour.Look("jars");
        // A window of 360 degrees reaches 180 to each side, so the throw counts as a hit wherever
        // the jars have turned. No swipe has to be aimed.
        JarronManager::Instance->m_angleTolerance = 360;
        events.TacoCompleted();
        Answer(tour, fmt::format("result-{}", event), "event/accept");
        // Only some events run on after they are accepted, and the others have nothing more to
        // show.
        if (events.GetCurState() == EventManager::EventManagerState::ONEVENT)
            tour.Look(fmt::format("running-{}", event));
        tour.game.Crash();
    }
}

void City(Tour& tour)
{
    tour.Go("navigation/city");
    for (int id = 0; id < TacoBase::RESTSIZE; ++id) {
        // Goes straight to the restaurant as its button on the map would, so the streets between
        // need no scrolling.
        UIMapManager::Instance->MapButtonPressed(id);
        tour.game.Wait(1.5);
        tour.Look(fmt::format("restaurant-{}", id));
        tour.Visit("restaurant/edit", fmt::format("kitchen-{}", id));
        tour.Go("close");
    }
    Popups().DisplayMessagePopup(0);
    Answer(tour, "earning", "earning/ok");

    tour.game.Crash();
    // The ids start at 0, so 29 owned restaurants are 0 to 28. Number 29 is the next one, and
    // without an entry of its own it is still for sale.
    tour.game.Set("V2_RestaurantCount", 29);
    tour.game.Unset("V2_R29");
    tour.Go("navigation/city");
    UIMapManager::Instance->MapButtonPressed(29);
    tour.Play("await restaurant/buy\nwait 1");
    tour.Look("for-sale");
}

// The texts whose keys begin so, in the language of the tour.
std::vector<std::pair<std::string, std::string>> Phrases(std::initializer_list<std::string_view> families)
{
    std::vector<std::pair<std::string, std::string>> phrases;
    for (const LanguageEntry& entry : GameTexts().m_Dictionary) {
        // A family is the beginning of a key, so "TacoPhrase" takes in each key that goes on from
        // there.
        if (std::ranges::any_of(families, [&](std::string_view family) { return entry.m_Key.starts_with(family); }))
            phrases.emplace_back(entry.m_Key, LanguageData::Instance()->GetInfo(entry.m_Key));
    }
    return phrases;
}

// Every phrase is typed out at its full size, inside the screen, with at least a second left to read it.
void Speech(Tour& tour)
{
    // A negative `visibleCharacters` means that the whole text is shown. The rectangle is measured
    // from the middle of the screen, so the farther of its two sides must stay within half the
    // width. The text's own width must then fit the globe without shrinking.
    const auto look = [&](const std::string& key, const Label& text, Image& body) {
        const Rect rect = body.GetNode().WorldRect();
        EXPECT_TRUE(body.IsEnabled() && text.visibleCharacters < 0) << key << " is not typed in time";
        EXPECT_LE(std::max(-rect.min.x, rect.max.x), Screen::Size().x / 2) << key;
        EXPECT_LE(text.Measure(text.Text()).x, rect.max.x - rect.min.x) << key;
        tour.Look(key);
    };

    tour.Boot();
    TacoPeopleManager& visitors = *TacoPeopleManager::Instance;
    // Switched off so that the visitors do not speak up and replace the phrase under test.
    visitors.SetEnabled(false);
    GlobeTextTaco& beside = *visitors.m_Globes[0];
    for (const auto& [key, phrase] : Phrases({"PhrasesStatesTortilla", "PhrasesEventsTutorial"})) {
        // The guide's phrases stay up for a time of their own, so the wait below depends on the
        // family.
        const bool guide = key.starts_with("PhrasesEvents");
        beside.MakeMessage(phrase, guide);
        // Stops one second before the phrase would go, which is the time a player must have left
        // to read it.
        tour.game.Wait((guide ? visitors.m_DurationGuideTuto : visitors.m_DurationNormal) - 1);
        look(key, *beside.m_GlobeText, *beside.m_GlobeBody);
        beside.KillMessage();
    }

    tour.Go("navigation/city");
    CrowdManager& crowds = *CrowdManager::Instance;
    crowds.MakeMessage(); // brings the globe's layer over the restaurant in view
    crowds.SetEnabled(false);
    // The panel whose centre is nearest to the middle is the one in view: of centres at -480, 0
    // and 480, the one at 0.
    CrowdInstantiator& crowd = *std::ranges::min(crowds.m_CrowdPanels, {}, [](const CrowdInstantiator* panel) {
        return std::abs(panel->parentRect->WorldRect().Centre().x);
    });
    CrowdGlobeText& above = *crowds.cgt_Ref;
    for (const auto& [key, phrase] : Phrases({"TacoPhrase", "PhrasesStatesForSale", "PhrasesStatesAwake",
                                              "PhrasesStatesAsleep", "PhrasesEventsPurchase"})) {
        above.KillMessage();
        // The crowd may not take a message at once, so it is asked again until it does. The phrase
        // before is removed first to free the globe.
        ASSERT_TRUE(tour.game.WaitUntil([&] { return crowd.AssignMessage(); }));
        above.MakeMessage(phrase);
        tour.game.Wait(above.TTL - 1);
        look(key, *above.m_GlobeText, *above.m_GlobeBody);
    }
}

void Kitchen(Tour& tour)
{
    tour.Visit("navigation/city restaurant/edit", "chef");
    tour.Visit("happiness", "happiness");
    tour.Visit("kitchen-belt/salsa", "salsa");
    // The slot has to be chosen before the pantry is opened, because "use" puts the item into the
    // chosen slot.
    tour.Visit("slot-0", "slot");
    tour.Visit("kitchen-belt/pantry item-0", "pantry");
    tour.Visit("details/use", "ingredient-in-slot");
    tour.Visit("slot-1 kitchen-belt/relics item-0", "relics");
    tour.Visit("details/use", "relic-in-slot");

    // Once the restaurant is awake its slots are at work and look different, so the kitchen is
    // visited again.
    tour.Visit("close restaurant/wake restaurant/edit kitchen-belt/salsa", "slots-working");

    // A city too young for chefs and salsa.
    tour.Go("close");
    // Sets the layout directly, so the well-off save need not be exchanged for a poor one.
    UIRestaurantEditManager::Instance->SetupLayout(0);
    tour.Visit("restaurant/edit", "no-chef");
    UIRestaurantEditManager::Instance->ShowRestInfo(RestInfo::SalsaEdit);
    tour.Look("no-salsa");
}

void Barrel(Tour& tour)
{
    tour.Go("navigation/city restaurant/edit kitchen-belt/prestige");
    tour.Visit("buy-barrel", "barrel");
    // The slider is found by its handle and pulled up by 160, since screen coordinates grow
    // downwards.
    const Vec2 barrel = *tour.game.Locate(*Scene::Current().Find<PrestigeBarrelPopup>()->m_BarrelSlider->handle);
    tour.game.Swipe(barrel, barrel - Vec2{0, 160});
    Answer(tour, "winner", "barrel/ok");
    // The prize leads out of the kitchen, so the prestige screen has to be opened again.
    tour.Go("restaurant/edit kitchen-belt/prestige");
    tour.LookDownList("screen");
}

void Inventory(Tour& tour)
{
    tour.game.Set("VHRelic", 2);
    for (const std::string shelf : {"pantry", "relics", "perks"}) {
        tour.Visit("navigation/menu more/" + shelf, shelf);
        // `item` runs on over the pages while `cell` starts again on each, so every stop keeps a
        // name of its own. A page ends at the first cell that cannot be tapped.
        for (int page = 0, item = 0; page < 9; ++page) {
            for (int cell = 0; tour.game.CanTap(fmt::format("shelf/item-{}", cell)); ++cell) {
                tour.Play(fmt::format("tap shelf/item-{}\nwait 0.2", cell));
                tour.Look(fmt::format("{}-{}", shelf, item++));
            }
            if (!tour.game.CanTap("pager/next"))
                break;
            tour.Go("pager/next");
        }
        tour.Go("inventory/close");
    }
}

void Hut(Tour& tour)
{
    for (int type = 0; type < QuestManager::QuestTypeCount; ++type) {
        // The kind of quest is read at the start, so each round sets it first and ends with a
        // crash.
        tour.game.Set("V2_QuestType", type);
        tour.Visit("navigation/hut", fmt::format("quest-{}", type));
        tour.game.Crash();
    }
    tour.Go("navigation/hut");
    QuestManager& quests = *QuestManager::Instance;
    // 1000 is more than any target here, and the manager stops at the target, so the quest is
    // exactly full.
    quests.UpdateQuestStatus(quests.m_CurQuestType, 1000);
    tour.game.Wait(1);
    tour.Look("complete");
    quests.m_QuestIteration = 2; // the last of a cycle, which brings the piñata
    // Only a short wait, because the oven goes cold again if it is left alone.
    tour.Play("tap quest/oven\nwait 0.3");
    tour.Look("stoking");
    for (int tap = 0; tap < 99 && tour.game.CanTap("quest/oven"); ++tap)
        tour.Play("tap quest/oven\nwait 0.05");
    tour.game.Wait(0.5);
    tour.Look("prize");
}

void Expedition(Tour& tour)
{
    // Enough tacos to pay for the journey, whatever it costs the well-off save.
    tour.game.Set("V2_Tacos", "1E+60");
    tour.Visit("navigation/city signpost", "offer");
    tour.Visit("start-expedition", "travelling");
    // Ends the journey at once instead of waiting it out.
    TacoStatueManager::Instance->DEBUGACCELERATOR();
    Answer(tour, "arrived", "finish-expedition");
    tour.game.Wait(1);
    tour.Look("temple");
}

void Ritual(Tour& tour)
{
    tour.Boot();
    Scene::Current().Find<ResetRitualPopup>()->DisplayResetRitualPopup(false);
    Answer(tour, "brief", "ritual-brief/back");
    tour.Visit("navigation/menu more/ritual", "altar");
    tour.Go("start-ritual");
    if (tour.game.CanTap("suggestion/close"))
        tour.Go("suggestion/close");
    Answer(tour, "confirm", "ritual-confirm/accept");
    // The prompt is taken from the language of the tour, since a fixed English text would never be
    // found in the others.
    const std::string prompt = LanguageData::GetLanguage("Label", "tap_jade");
    tour.game.WaitUntil([&] { return tour.game.Shows(prompt); }, 15);
    tour.game.Wait(0.5);
    tour.Look("jade");
    for (int tap = 0; tap < 30; ++tap)
        tour.game.Tap(tour.game.ScreenSize() / 2);
    // The scene after the jade is long, so up to 40 seconds are allowed for its way out to appear.
    tour.Play("await top/leave 40\nwait 1");
    tour.Look("space");
    tour.Visit("top/leave", "new-run");
}

void Perks(Tour& tour)
{
    // All but the last are bought.
    tour.game.Set("V2_Perks", std::string(37, '1') + "0");
    tour.Visit("navigation/menu more/ritual visit-planets", "arriving");
    tour.Play("await top/leave\nwait 1");
    int number = 0;
    for (Planets* planet : Scene::Current().FindAll<Planets>()) {
        // Selected directly, because a planet need not be within reach of a tap.
        planet->SelectMe();
        tour.game.Wait(1);
        tour.Look(fmt::format("perk-{}", number++));
    }
}

void Store(Tour& tour)
{
    tour.game.Set("V2_WelcomePackItem", 0);
    tour.Go("navigation/store");
    tour.LookDownList("boosts");
    tour.Go("store-belt/premium");
    tour.LookDownList("premium");
    // Each tapper is offered only once the one before it is owned.
    for (const char* tapper : {"TacoTap", "TacoTap2"}) {
        // Ends the purchase as the shop would, without a payment, so the list can be seen with the
        // tapper owned.
        PremiumStoreManager::Instance->ApplyTransactionComplete(tapper);
        tour.Go("granted/ok");
        tour.LookDownList(fmt::format("after-{}", tapper));
    }
    for (int item = 0; item <= Index(PremiumItemType::TalismanSeed); ++item) {
        const auto type = static_cast<PremiumItemType>(item);
        Popups().DisplayZantoShopPopupSuccess(type, 1200, false);
        Answer(tour, fmt::format("granted-{}", item), "granted/ok");
        // Only the items from TacoCloner on are also suggested by a pop-up, so the earlier ones
        // are shown as granted and no more.
        if (type >= PremiumItemType::TacoCloner) {
            SuggestableItemPopup::Instance->SuggestItem(type);
            Answer(tour, fmt::format("suggestion-{}", item), "suggestion/close");
        }
    }
}

void Statistics(Tour& tour)
{
    tour.Go("navigation/menu more/stats");
    tour.LookDownList("list");
    tour.Visit("taco-cam", "taco-cam");
    // Checked while the mascot is still on the screen, because the next visit leads away from it.
    ExpectGlobesOnScreen();
    tour.Visit("game-services", "best-scores");
    tour.Go("best-scores/close body/achievements game-services");
    tour.LookDownList("badges");
}

void Achievements(Tour& tour)
{
    // The well-off save may hold some of these already, and each has to start from nothing for its
    // goals to be reached one by one.
    for (int id = 0; id <= Index(AchievementType::NO_INGREDIENTS); ++id)
        tour.game.Unset(fmt::format("V2_ACHV_{}", id));
    tour.Go("navigation/menu more/medals");
    tour.LookDownList("grid");
    const auto look = [&tour](AchievementBase& achievement) {
        achievement.OnClick();
        tour.game.Wait(0.2);
        tour.Look(fmt::format("entry-{}", achievement.m_AchievementID));
    };
    AchievementAlertManager& banner = *AchievementAlertManager::Instance;
    for (AchievementBase* achievement : AchievementManager::Instance->m_Achievements) {
        // The goal shows before the last level, and a secret only after it.
        for (const double goal : achievement->m_AmountForCompletion) {
            // With goals of 10, 50 and 100, an open achievement is looked at after 50 and before
            // 100, when its last goal still shows. A secret one goes through all three and is
            // looked at after the loop.
            if (goal == achievement->m_AmountForCompletion.back() && !achievement->m_IsSecret)
                look(*achievement);
            achievement->TryUnlock(goal);
        }
        if (achievement->m_IsSecret)
            look(*achievement);
        // The name is measured on the banner without the banner being shown, which would take its
        // time for each one.
        banner.m_AchievementNameTxt->SetText(achievement->GetAchvNameNoInline());
        EXPECT_FALSE(banner.m_AchievementNameTxt->Overflows()) << "on the banner: " << achievement->GetTitle();
    }
}

// The help's entries are set alike: none of them shrinks to fit its card.
void ExpectHelpAtItsOwnSize()
{
    int checked = 0;
    for (const Label* label : Scene::Current().FindAll<Label>()) {
        const std::string path = label->GetNode().Path();
        if (path.find("/topics/") == path.npos)
            continue;
        // With the smallest size raised to the full one the text has no room to shrink, so an
        // overflow means that the help had been made smaller to fit.
        TextStyle unshrunk = label->style;
        unshrunk.minSize = unshrunk.size;
        EXPECT_FALSE(TextBlock({label->Text(), unshrunk, label->GetNode().Size()}).Overflows())
            << path << ": " << label->Text();
        ++checked;
    }
    // Without this count, a renamed path would leave nothing to check and the test would still
    // pass.
    EXPECT_EQ(checked, 10);
}

void Options(Tour& tour)
{
    tour.Go("top-bar/help");
    tour.LookDownList("help");
    ExpectHelpAtItsOwnSize();
    tour.Go("to-options");
    tour.LookDownList("cards");
    tour.Visit("cactus", "cactus");
    ExpectGlobesOnScreen();
    // The language in use cannot be tapped, so the tour asks for Spanish, or for English when it
    // is already in Spanish. The answer is no, and the stops that follow stay in the tour's
    // language.
    tour.Go(tour.game.CanTap("languages/es") ? "languages/es" : "languages/en");
    Answer(tour, "language", "language-change/no");
    tour.Visit("services/links", "links");
    tour.Go("links/credits");
    tour.LookDownList("credits");
}

void CloudSave(Tour& tour)
{
    tour.Go("top-bar/options");
    // Played by hand because Go would wait for the screen to settle, and the connecting message
    // would be gone by then.
    tour.Play("tap services/cloud\nwait 0.4");
    tour.Look("connecting");
    // The first save finds nothing to overwrite. After it there is one in the cloud, so both
    // saving and loading have to ask for confirmation.
    Answer(tour, "ready", "ready/save");
    tour.Go("cloud-result/ok services/cloud");
    for (const std::string request : {"save", "load"}) {
        tour.Go("ready/" + request);
        Answer(tour, "confirm-" + request, "cloud-confirm/cancel");
    }
    // Runs backwards through the results, from the one for a save not found down to success.
    for (int result = Index(ErrorType::GameSaveNFound); result >= Index(ErrorType::GameSaveSuccess); --result) {
        Popups().DisplayCloudSaveErrorPopup(static_cast<ErrorType>(result));
        Answer(tour, fmt::format("result-{}", result), "cloud-result/ok");
    }

    tour.game.Crash();
    // /dev/null is a device and not a folder, so nothing can be made below it and the cloud cannot
    // be reached.
    tour.game.Options().cloudDir = "/dev/null/nowhere";
    tour.Go("top-bar/options services/cloud");
    Answer(tour, "unreachable", "failed/retry");
}

void Notes(Tour& tour)
{
    tour.Boot();
    for (const char* time : {"morning", "afternoon", "night"}) {
        tour.game.Wait(3);
        // Coming back may already have brought the greeting, and it is asked for only if no pop-up
        // is up.
        if (!Popups().IsPopupActive())
            Popups().TryDisplayWelcomeScreen();
        Answer(tour, fmt::format("welcome-{}", time), "welcome/ok");
        // Six hours away move the clock on to the next greeting. The last one needs no such step.
        // Through `string_view` the text is compared, not its address.
        if (time != std::string_view("night"))
            tour.game.Background(6 * 3600);
    }
    for (const ErrorType error : {ErrorType::CancelVideoAd, ErrorType::NoVideosAvailable}) {
        Popups().DisplayErrorPopup(error);
        Answer(tour, fmt::format("error-{}", Index(error)), "error/ok");
    }
    for (const CoinType type : {CoinType::Chilicoins, CoinType::Tacos, CoinType::MiniPremiumStore}) {
        Popups().DisplayMoreCoinsPopup(PopUpLayer::Bot, type);
        Answer(tour, fmt::format("short-of-{}", Index(type)), "more-coins/cancel");
    }
    Popups().DisplayVideoAdTuto(false);
    Answer(tour, "video-question", "video-question/cancel");
    Popups().DisplayNotificationsPopup();
    Answer(tour, "notify-question", "notify-question/no");
    Popups().DisplayRedditAdvice();
    Answer(tour, "forum", "forum-advice/cancel");
    const auto text = [](const char* group, const char* key) { return LanguageData::GetLanguage(group, key); };
    Popups().DisplayDualOptionPopup(
        {text("Button", "NotifDeny"), text("Button", "NotifAllow"), text("CorePopups", "NotifRequest")},
        DualPopupLayer::POPUPL1);
    Answer(tour, "notify-settings", "question/left");

    // The two permissions bring up the same promotion in two forms, each with its own button to
    // answer it.
    SaveDataManager::Instance->SaveVHRelicPermission(1);
    Popups().DisplayNewRelicPopup();
    Answer(tour, "promotion", "promotion/later");
    SaveDataManager::Instance->SaveVHRelicPermission(2);
    Popups().DisplayNewRelicPopup();
    Answer(tour, "promotion-relic", "promotion/take");
}

void Banners(Tour& tour)
{
    tour.Go("navigation/city");
    AvisosController& banners = *AvisosController::Instance;
    for (const AvisoID id : {AvisoID::OfferNewDawn, AvisoID::FinishedIngredient, AvisoID::QuestFinished}) {
        banners.TrySubscribeAviso(id);
        // The pauses let each banner take its place in the column before the next one arrives.
        tour.game.Wait(0.6);
    }
    AchievementAlertManager::Instance->SubscribeAchievement(
        AchievementManager::Instance->m_Achievements[0]->GetAchvNameNoInline());
    tour.game.Wait(1);
    tour.Look("column");
    // The offer is looked up by its type, so the place it took in the column does not matter.
    banners.OnClickAviso(banners.m_SubscribedAvisos[banners.GetIndexOfAvisoType(AvisoType::Offers)].m_RecTAnimID);
    tour.game.Wait(1);
    tour.Look("new-dawn");
}

void Rating(Tour& tour)
{
    tour.Boot();
    for (const std::string answers : {"nn", "nyyyn"}) {
        RatePopup::Instance->DisplayRatePopup(false);
        tour.game.Wait(1);
        for (std::size_t page = 0; Popups().IsPopupActive() && page < 9; ++page) {
            // The letters answer page by page, and after the last one the answer is no. A page
            // without a "no" gets a yes, so "nn" still comes to an end if a third page only has a
            // button to go on.
            const bool yes = (page < answers.size() && answers[page] == 'y') || !tour.game.CanTap("rating/no");
            Answer(tour, fmt::format("{}-{}", answers, page), yes ? "rating/yes" : "rating/no");
        }
    }
}

void Guide(Tour& tour)
{
    tour.Boot();
    TutorialManager& tutorials = *TutorialManager::Instance;
    const auto listen = [&](int talk, GiftType gift, const std::string& name) {
        // The talks are numbered from 1 here, while their data starts at 0.
        tutorials.DisplayGuidePopup(talk + 1, tutorials.m_TUTOStats, gift, false, false);
        // A talk has as many pages as it likes, so the loop asks whether it is still going on. The
        // page count names the stops.
        for (int page = 0; tutorials.m_OnTutorial && page < 100; tour.game.Wait(0.5)) {
            for (const char* next : {"gift/next", "lesson/next"}) {
                if (tour.game.CanTap(next))
                    Answer(tour, fmt::format("{}-{}", name, page++), next);
            }
        }
    };
    // Each kind of gift comes before one of the first talks.
    for (int talk = 0; talk < std::ssize(tutorials.m_PopupsData); ++talk) {
        // The first talks go through the gifts by number up to `resetritual`, and all later ones
        // bring none.
        const GiftType gift = talk <= Index(GiftType::resetritual) ? static_cast<GiftType>(talk) : GiftType::none;
        if (talk != tutorials.m_LoyaltyID)
            listen(talk, gift, tutorials.m_PopupsData[talk].name);
    }
    // Only a legacy player hears the loyalty talk. It is left out of the round above and heard
    // here in place of the first.
    GameData::Instance->m_IsLegacy = true;
    listen(0, GiftType::none, "GuideLoyalty");
}

// A leg is walked only if it stands in this table, and its name is what a test filter picks. Each
// leg starts on a save of its own, so the order is free.
constexpr TourLeg Legs[] = {
    {"captions", Captions},     {"new-game", NewGame},
    {"taco", TacoScreen},       {"carnes", Carnes},
    {"adverts", Adverts},       {"pinatas", Pinatas},
    {"events", Events},         {"city", City},
    {"kitchen", Kitchen},       {"barrel", Barrel},
    {"inventory", Inventory},   {"hut", Hut},
    {"expedition", Expedition}, {"ritual", Ritual},
    {"planets", Perks},         {"store", Store},
    {"statistics", Statistics}, {"achievements", Achievements},
    {"options", Options},       {"cloud", CloudSave},
    {"notes", Notes},           {"banners", Banners},
    {"rating", Rating},         {"guide", Guide},
    {"speech", Speech},
};

} // namespace

// The table lasts as long as the program, so the span stays valid for whoever keeps it.
std::span<const TourLeg> TourLegs()
{
    return Legs;
}

} // namespace zanto
