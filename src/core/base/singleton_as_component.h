#pragma once

#include "engine/scene.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace zanto {

namespace singleton_detail {

Node& MakeNode(const std::type_info& type);
void DestroyDuplicates(const std::vector<Component*>& duplicates, const std::type_info& type);

} // namespace singleton_detail

// The base of components that must exist exactly once and may be asked for before anything has set them up.
template <class T>
class SingletonAsComponent : public Component {
public:
    // The scene's one T. When the scene has none, or several, a fresh one is made and takes over.
    static T* Instance()
    {
        if (m_Instances.size() > 1)
            singleton_detail::DestroyDuplicates(std::exchange(m_Instances, {}), typeid(T));
        if (m_Instances.empty())
            singleton_detail::MakeNode(typeid(T)).Add<T>();
        return static_cast<T*>(m_Instances.front());
    }

    // Whether there is an instance to talk to. Ask this first in code that runs while the scene is taken down.
    static bool IsAlive()
    {
        return !m_Instances.empty() && static_cast<SingletonAsComponent*>(m_Instances.front())->_alive;
    }

    ~SingletonAsComponent() override { std::erase(m_Instances, static_cast<Component*>(this)); }

protected:
    SingletonAsComponent() { m_Instances.push_back(this); }

    void OnDestroy() override { _alive = false; }
    void OnQuit() override { _alive = false; }

private:
    static inline std::vector<Component*> m_Instances;
    bool _alive = true;
};

} // namespace zanto
