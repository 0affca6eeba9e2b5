#pragma once

#include "harness/lesson_follower.h"

namespace zanto::harness {

// A player who only wants to get on with the game, from wherever it is, by touch and without closing it. He does what a
// lesson asks, takes prizes, answers questions the way that costs nothing and sees a ritual through. Where he cannot
// arrive, the game is stuck.
class WayFinder {
public:
    explicit WayFinder(Driver& game) : m_Game(game), m_Lessons(game) { }

    // Each answers whether he got there in a reasonable time.
    bool RollATaco();
    bool VisitCity();
    bool OpenStore();
    bool OpenOptions();

    // Makes one move against whatever stands between him and the three worlds; false when nothing does.
    bool ClearTheWay();

private:
    bool Reach(const std::function<bool()>& isThere, const std::function<void()>& approach);
    void HeadFor(std::string_view button);
    void AnswerPopup();
    void LeaveRitual();
    bool TapFirstOf(std::initializer_list<std::string_view> names);

    Driver& m_Game;
    LessonFollower m_Lessons;
};

} // namespace zanto::harness
