#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace zanto {

// A timed routine: a coroutine that a component starts and owns. It may `co_await` Seconds, NextFrame, EndOfFrame or
// another Routine. Take arguments by value, and never write one as a lambda with captures: both would dangle at the
// first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept
            {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() { }
        [[noreturn]] void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) { }
    ~Routine()
    {
        if (m_Handle)
            m_Handle.destroy();
    }

    // Awaiting a routine runs it to its end as a step of the awaiting one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const
    {
        m_Handle.promise().caller = caller;
        return m_Handle;
    }
    void await_resume() const { }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) { }

    std::coroutine_handle<promise_type> m_Handle;
};

// Waits for a stretch of frame time, and at least until the next frame. Waits that follow each other do not drift: each
// counts from the moment the last one fell due.
struct Seconds : std::suspend_always {
    explicit Seconds(float duration) : seconds(duration) { }
    void await_suspend(std::coroutine_handle<> routine) const;

    float seconds;
};

struct NextFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> routine) const;
};

// Waits until every component and routine has had this frame; awaited at that point, until the end of the next.
struct EndOfFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> routine) const;
};

struct Task;

// Refers to a started routine or delayed call. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : m_Task(std::move(task)) { }

    bool IsRunning() const;
    // Harmless on an empty or finished handle. A routine that stops itself runs on until its next wait.
    void Stop();

private:
    std::weak_ptr<Task> m_Task;
};

} // namespace zanto
