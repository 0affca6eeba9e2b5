#pragma once

#include "engine/base/geometry.h"
#include "engine/world.h"

#include <deque>
#include <string>

namespace zanto {

class Camera;
class Control;
class Scene;

// Turns the pointer's events into one touch phase a frame, and hands presses, drags and clicks to the controls.
// Positions are logical pixels from the bottom left.
class TouchRouter {
public:
    // Events wait for the coming frames: down and up never share one.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    void Cancel();
    void Wheel(Vec2 position, float notches);
    void Key(char key) { m_QueuedKeys += key; }
    static constexpr char Escape = '\x1b';

    void BeginFrame(const Scene& scene);

    std::optional<Touch> Current() const { return m_Touch; }
    bool KeyPressed(char key) const { return m_Keys.find(key) != std::string::npos; }

private:
    // A control that has the finger. It may be destroyed before the finger lifts.
    struct Grip {
        Control* control = nullptr;
        const Camera* camera = nullptr;
        std::weak_ptr<const void> life;

        Control* Get() const { return life.expired() ? nullptr : control; }
        Vec2 Local(Vec2 position) const;
        void Release(bool clicked);
    };

    void Queue(Touch touch);
    void Begin(const Scene& scene, Vec2 position);
    void Drag(Vec2 position);
    void End(const Scene& scene, const Touch& touch);
    void TurnWheel(const Scene& scene);
    void TapWayOut(const Scene& scene);

    std::deque<Touch> m_Queue;
    bool m_PointerDown = false;
    std::optional<Touch> m_Touch;
    Vec2 m_Start;
    Grip m_Pressed;
    Grip m_Scroller; // takes the touch over once it has moved far enough
    bool m_OnControl = false;
    Vec2 m_WheelPosition;
    float m_WheelNotches = 0;
    std::string m_QueuedKeys;
    std::string m_Keys;
};

} // namespace zanto
