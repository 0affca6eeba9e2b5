#pragma once

#include "engine/node.h"

namespace zanto {

class Scheduler;

// The tree of nodes, and the life of the components in it.
class Scene {
public:
    explicit Scene(Vec2 size);
    ~Scene();

    static Scene& Current();
    // At the end of this frame the scene is destroyed and built anew.
    static void Reload();

    Node& Root() const { return *m_Root; }

    // These search the whole tree: for wiring and first use, not for every frame.
    template <class T>
    std::vector<T*> FindAll() const
    {
        return m_Root->GetAll<T>();
    }
    template <class T>
    T* Find() const
    {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Components added while the game runs are created before the frame's next phase; this creates them now.
    void CreatePending();
    // Layout groups arrange their children at the end of a frame; this arranges them now.
    void UpdateLayouts();

    // For the engine
    void RunFrame(float dt);
    void Pause(bool paused);
    void Quit();
    Scheduler& GetScheduler() const { return *m_Scheduler; }
    const std::vector<Camera*>& Cameras() const { return m_Cameras; }
    const std::vector<Canvas*>& Canvases() const { return m_Canvases; }

private:
    friend class Camera;
    friend class Canvas;
    friend class Component;
    friend class Layout;
    friend class Node;

    void GiveFirstFrames();
    void GiveFrames(float dt);
    void DestroyDoomed();
    void Retire(Node& node);

    std::unique_ptr<Scheduler> m_Scheduler;
    unsigned m_NextSerial = 0;
    std::vector<Component*> m_Uncreated;
    std::vector<Component*> m_Joining;   // live, but not in the frame loop yet
    std::vector<Component*> m_FrameLoop; // in the order of construction
    std::vector<Layout*> m_StaleLayouts;
    std::vector<Camera*> m_Cameras;
    std::vector<Canvas*> m_Canvases;
    std::vector<Node*> m_Doomed;
    std::unique_ptr<Node> m_Root;
};

} // namespace zanto
