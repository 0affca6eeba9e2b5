#pragma once

#include "harness/driver.h"

#include <array>
#include <map>
#include <ostream>

namespace zanto::autoplay {

// Watches a game and writes down how it goes: when each milestone was reached, how long each run took, and for each
// visit what the tacos came from.
class Diary {
public:
    // Milestones are announced on `out` as they are reached.
    Diary(harness::Driver& game, std::ostream& out) : m_Game(game), m_Out(out) { }

    static std::vector<std::string> MilestoneNames();

    void BeginVisit();
    // After every move, with the seconds that it took.
    void Observe(double seconds);
    void EndVisit();

    bool HasReached(const std::string& milestone) const { return m_Reached.contains(milestone); }
    // Of play, since anything was last rolled, bought, broken or collected.
    double SecondsIdle() const { return m_Played - m_LastActive; }

    void WriteSummary() const;
    // A line of comma-separated values for each visit.
    void WriteVisits(std::ostream& out) const;

private:
    struct VisitRecord {
        double began = 0;
        int run = 0;
        int restaurants = 0;
        // Tacos made
        double away = 0;
        double city = 0;
        double rolled = 0;
        // At its end
        double perSecond = 0;
        double perRoll = 0;
        int coins = 0; // earned
    };

    struct Run {
        double beganPlayed = 0;
        // Seconds of play in this run until each restaurant was owned.
        std::vector<double> reached;
    };

    void NoteMilestones();
    void NoteRun();
    void NoteIncome(double seconds);
    void NoteDeeds();
    void NoteInterruptions();

    harness::Driver& m_Game;
    std::ostream& m_Out;
    std::map<std::string, double> m_Reached;
    std::vector<VisitRecord> m_Visits;
    std::vector<Run> m_Runs;
    double m_Played = 0;
    double m_LastActive = 0;
    double m_LastDeed = 0;
    double m_LastOffer = 0;
    // In the first sitting: without anything bought, broken or collected, and without the chance to
    double m_LongestLull = 0;
    double m_LongestDearth = 0;
    double m_MostTacos = 0;
    bool m_HasLoaded = false;
    // As last seen
    double m_Rolls = 0;
    int m_Coins = 0;
    int m_Sleeping = 0;
    std::array<int, 7> m_Counters{};
    // What came up in the first hour of play without being asked for, and the player's shortfalls that opened the
    // offer of more. Each is counted as it appears; the taco cloner, offered at nearly every level-up, apart.
    struct Interruptions {
        int jars = 0;
        int suggestions = 0;
        int cloners = 0;
        int shortages = 0;
    } m_FirstHour;
    int m_EventsSeen = -1;
    bool m_SuggestionShown = false;
    bool m_ShortageShown = false;
};

} // namespace zanto::autoplay
