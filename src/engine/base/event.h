#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace zanto {

// Something that listens to events. Its connections end when it is destroyed.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Expires with the listener.
    std::weak_ptr<const void> Life() const
    {
        if (!m_Life)
            m_Life = std::make_shared<char>();
        return m_Life;
    }

    // Wraps a callback so that it does nothing once the listener is gone: for answers that may outlive the scene.
    template <class Function>
    auto Guard(Function function) const
    {
        return [life = Life(), function = std::move(function)](auto&&... args) {
            if (!life.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    ~Listener() = default;

private:
    mutable std::shared_ptr<char> m_Life;
};

// A multicast callback. Handlers run in the order they were added; one added during a raise waits for the next raise,
// and one removed during a raise is not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const Listener* owner, Handler handler)
    {
        Sweep();
        m_Connections.push_back(std::make_unique<Connection>(owner, owner->Life(), std::move(handler)));
    }

    // Removes every handler that `owner` added.
    void Remove(const Listener* owner)
    {
        for (const auto& connection : m_Connections) {
            if (connection->owner == owner)
                connection->life.reset();
        }
    }

    void Raise(Args... args)
    {
        ++m_Raising;
        for (std::size_t i = 0, count = m_Connections.size(); i < count; ++i) {
            if (!m_Connections[i]->life.expired())
                m_Connections[i]->handler(args...);
        }
        --m_Raising;
    }

private:
    struct Connection {
        const Listener* owner;
        std::weak_ptr<const void> life;
        Handler handler;
    };

    void Sweep()
    {
        if (m_Raising == 0)
            std::erase_if(m_Connections, [](const auto& connection) { return connection->life.expired(); });
    }

    std::vector<std::unique_ptr<Connection>> m_Connections;
    int m_Raising = 0;
};

} // namespace zanto
