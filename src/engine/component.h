#pragma once

#include "engine/audio/sound.h"
#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/motion/curve.h"
#include "engine/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace zanto {

class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class GridLayout;
class Image;
class Label;
class Material;
class Mesh;
class Node;
class ParticleSystem;
class Raycaster;
class Scene;
class ScrollView;
class Slider;
class Trail;
class VerticalLayout;

// A piece of behaviour on a node. Once the scene is built and wired every component is created, active or not. From
// then on it is live while it is enabled and its node is active, and a live component gets its first frame and then
// frames, in the order of construction. Its routines run until it is destroyed, live or not.
class Component : public Listener {
public:
    Component();
    virtual ~Component();

    Node& GetNode() const { return *m_Node; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once.
    RoutineHandle Start(Routine routine);
    RoutineHandle After(float seconds, std::function<void()> call);
    // Stops this component's routines and delayed calls.
    void StopRoutines();

protected:
    virtual void OnCreate() { }
    virtual void OnEnable() { }
    virtual void OnFirstFrame() { }
    // Components that do not override this are dropped from the frame loop, so an override must not call it.
    virtual void OnFrame(float dt);
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    // The application goes to the background (true) or returns (false).
    virtual void OnPause(bool /*paused*/) { }
    virtual void OnQuit() { }

private:
    friend class Node;
    friend class Scene;

    void RefreshLife();

    Node* m_Node;
    unsigned m_Serial = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_HadFirstFrame = false;
    bool m_WantsFrames = true;
    bool m_InFrameLoop = false;
    bool m_Doomed = false;
};

// Switches every component of a list.
void EnableAll(const auto& components, bool enabled)
{
    for (Component* component : components)
        component->SetEnabled(enabled);
}

// Gives a class of which the scene holds one its `Instance` pointer, from construction to destruction.
template <class T>
class Single {
public:
    static inline T* Instance = nullptr;
    static inline T* const& instance = Instance;

protected:
    // The object is not a T yet, which the sanitizer would take for a bad cast; only its address is kept.
    __attribute__((no_sanitize("vptr"))) Single() { Instance = static_cast<T*>(this); }
    __attribute__((no_sanitize("vptr"))) ~Single()
    {
        if (Instance == static_cast<T*>(this))
            Instance = nullptr;
    }
};

} // namespace zanto
