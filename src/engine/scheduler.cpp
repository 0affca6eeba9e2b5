#include "engine/scheduler.h"

#include "engine/scene.h"
#include "engine/world.h"

#include <optional>

namespace zanto {

// A started routine. The wait that it is in owns it.
struct Task {
    const Component* owner;
    std::optional<Routine> routine; // empty once it is over
    std::coroutine_handle<> step;   // the innermost routine, where it goes on
    double clock = 0;               // the moment that its next wait counts from
    bool running = false;
    bool stopped = false;

    void Stop()
    {
        stopped = true;
        if (!running)
            routine.reset();
    }
};

namespace {

// Frame times are sums of floats; without this a wait of 0.5 s could take 31 frames.
constexpr double Tolerance = 1e-5;

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(const Component& owner, Routine routine)
{
    const std::coroutine_handle<> step = routine.m_Handle;
    auto task = std::make_shared<Task>(&owner, std::move(routine), step);
    RoutineHandle handle(task);
    Run(std::move(task), Time::Now());
    return handle;
}

// The pointer is a copy, which keeps the task alive whatever its step does.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Scheduler::Run(std::shared_ptr<Task> task, double clock)
{
    if (task->stopped)
        return;
    task->clock = clock;
    task->running = true;
    m_Running.push_back(task);
    task->step.resume();
    m_Running.pop_back();
    task->running = false;
    if (task->stopped || task->routine->m_Handle.done())
        task->Stop();
}

template <class Select>
void Scheduler::StopWhere(Select select)
{
    const auto stop = [&](const std::shared_ptr<Task>& task) {
        if (task && select(*task))
            task->Stop();
    };
    std::ranges::for_each(m_Running, stop);
    for (const auto* waits : {&m_Waits, &m_EndOfFrame, &m_Resuming})
        std::ranges::for_each(*waits, stop, &Wait::task);
}

void Scheduler::StopAll(const Component& owner)
{
    StopWhere([&](const Task& task) { return task.owner == &owner; });
}

void Scheduler::StopEverything()
{
    StopWhere([](const Task&) { return true; });
}

void Scheduler::ResumeDue()
{
    const double now = Time::Now();
    const long long frame = Time::Frame();
    std::erase_if(m_Waits, [&](Wait& wait) {
        if (wait.due > now + Tolerance || wait.frame == frame)
            return wait.task->stopped;
        m_Resuming.push_back(std::move(wait));
        return true;
    });
    // A wait that follows counts from the due time, but a routine never owes more than a frame.
    for (const Wait& wait : m_Resuming)
        Run(wait.task, wait.due > now - Time::Delta() ? wait.due : now);
    m_Resuming.clear();
}

void Scheduler::ResumeAtEndOfFrame()
{
    m_Resuming.swap(m_EndOfFrame);
    for (const Wait& wait : m_Resuming)
        Run(wait.task, Time::Now());
    m_Resuming.clear();
}

void Scheduler::WaitSeconds(std::coroutine_handle<> step, float seconds)
{
    const auto& task = m_Running.back();
    task->step = step;
    m_Waits.push_back({seconds > 0 ? task->clock + seconds : -1, Time::Frame(), task});
}

void Scheduler::WaitEndOfFrame(std::coroutine_handle<> step)
{
    m_Running.back()->step = step;
    m_EndOfFrame.push_back({0, Time::Frame(), m_Running.back()});
}

void Seconds::await_suspend(std::coroutine_handle<> routine) const
{
    Scene::Current().GetScheduler().WaitSeconds(routine, seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<> routine) const
{
    Scene::Current().GetScheduler().WaitSeconds(routine, 0);
}

void EndOfFrame::await_suspend(std::coroutine_handle<> routine) const
{
    Scene::Current().GetScheduler().WaitEndOfFrame(routine);
}

bool RoutineHandle::IsRunning() const
{
    const auto task = m_Task.lock();
    return task && !task->stopped;
}

void RoutineHandle::Stop()
{
    if (const auto task = m_Task.lock())
        task->Stop();
}

} // namespace zanto
