#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zanto::platform {

// Holds the services' answers until the next frame begins, so that none arrives inside the call that asked for it.
class Mailbox {
public:
    void Post(std::function<void()> answer) { m_Answers.push_back(std::move(answer)); }

    // What an answer posts in its turn waits for the next delivery.
    void Deliver()
    {
        for (const auto& answer : std::exchange(m_Answers, {}))
            answer();
    }

private:
    std::vector<std::function<void()>> m_Answers;
};

// The one function that hears a service's events. An event goes to whoever listens when it is delivered, so the
// component of a reloaded scene takes over from its predecessor.
template <typename... Args>
class EventChannel {
public:
    explicit EventChannel(Mailbox& mailbox) : m_Mailbox(mailbox) { }

    void Set(std::function<void(Args...)> handler) { m_Handler = std::move(handler); }

    void Post(const Args&... args)
    {
        m_Mailbox.Post([this, args...] {
            if (const auto handler = m_Handler)
                handler(args...);
        });
    }

private:
    Mailbox& m_Mailbox;
    std::function<void(Args...)> m_Handler;
};

} // namespace zanto::platform
