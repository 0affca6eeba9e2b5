#pragma once

#include "engine/routine.h"

#include <vector>

namespace zanto {

class Component;

// Runs a scene's routines. Waits that fall due in one frame resume in the order they began.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void StopEverything();

    void ResumeDue();
    void ResumeAtEndOfFrame();

    // For the routine that is running now
    void WaitSeconds(std::coroutine_handle<> step, float seconds);
    void WaitEndOfFrame(std::coroutine_handle<> step);

private:
    struct Wait {
        double due;
        long long frame; // in which it began
        std::shared_ptr<Task> task;
    };

    void Run(std::shared_ptr<Task> task, double clock);
    template <class Select>
    void StopWhere(Select select);

    std::vector<Wait> m_Waits;
    std::vector<Wait> m_EndOfFrame;
    std::vector<Wait> m_Resuming;
    std::vector<std::shared_ptr<Task>> m_Running; // a routine may start another, which runs inside it
};

} // namespace zanto
