#pragma once

#include "autoplay/choices.h"
#include "autoplay/fingers.h"
#include "harness/lesson_follower.h"

namespace zanto {
class Restaurant;
}

namespace zanto::autoplay {

// The scripted player. He reads the game's state to decide, but acts by touch alone, watches no videos and buys nothing
// for money. Every move is chosen afresh, so a pop-up or a lesson can break into any errand.
class Player {
public:
    explicit Player(harness::Driver& game) : m_Game(game), m_Fingers(game), m_Lessons(game) { }

    void BeginVisit();
    // Makes one move or waits a moment; time always passes.
    void Step();
    // Rolling on the taco screen with nothing in the way, nor about to be.
    bool IsAtRest() const;

    bool doesRituals = true;
    bool buysRestaurants = true;

private:
    // Each answers whether it had something to do.
    bool SeeRitualThrough();
    bool ClearTheWay();
    bool TakeWhatIsOffered();
    bool RunErrands();
    bool VisitTempleOnce();
    bool WakeRestaurants();
    bool Shop();
    bool WorkOnQuest();
    bool FillSlots();
    bool HeedMenuAlerts();
    bool CollectMedals();
    bool BuyRelics();
    bool BuyBarrels();
    bool StartRitual();

    void ChoosePlanets();
    void DropBarrel();
    void Buy(const Order& order);
    // Whether there was anything to put in.
    bool Stock(const Restaurant& restaurant, bool mayBuySlot);
    void PickFromShelf(int item, std::string_view action);

    harness::Driver& m_Game;
    Fingers m_Fingers;
    harness::LessonFollower m_Lessons;
    std::vector<Order> m_Orders;
    // Seconds of play
    double m_Clock = 0;
    double m_VisitBegan = 0;
    double m_NextErrands = 0;
    double m_QuestBegan = 0;
    int m_QuestsSeen = 0;
    bool m_WantsMedal = false;
};

} // namespace zanto::autoplay
