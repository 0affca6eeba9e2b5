#pragma once

#include "harness/way_finder.h"

#include <deque>
#include <map>
#include <random>

namespace zanto::harness {

// Plays at random: taps, drags and holds, in calm and in the middle of transitions, and leaves the game in every way
// there is. One seed and one start always give the same moves.
class Monkey {
public:
    Monkey(Driver& game, unsigned seed);
    ~Monkey();

    // Plays for that many seconds of frames, and now and then has a sensible player show that the game is not stuck.
    // Answers the first fault with the moves that led to it, or nothing.
    std::string Play(double seconds);

private:
    void MakeMove();
    void TapButton();
    void TapAnywhere();
    void TapInABurst();
    void DrumOnOneSpot();
    void Drag();
    void Hold();
    void TurnWheel();
    void RollAWhile();
    void PlaySensibly();
    void Idle();
    void Hurry();
    void BuyRestaurant(int index);
    void Leave();
    void LeaveInMidMove();
    void ChangeLanguage();

    void CheckFrame();
    void CheckNotStuck();
    std::string Report();

    void Note(std::string_view move);
    void Pause();
    Vec2 AnySpot();
    int Below(int limit);
    double Between(double least, double most);
    bool OneIn(int cases) { return Below(cases) == 0; }

    Driver& m_Game;
    WayFinder m_Finder;
    std::mt19937 m_Random;
    std::map<std::string, int> m_Taps; // by the button's path
    std::deque<std::string> m_Trail;
    std::string m_Fault;
    long long m_Frames = 0;
};

// What is wrong with the running game's currencies; empty when each is finite and not negative.
std::string CurrencyFault();

} // namespace zanto::harness
