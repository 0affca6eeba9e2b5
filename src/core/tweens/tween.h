#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace zanto {

// The base of the tweens: carries one value of a node along a straight line in a given time.
class Tween : public Component {
protected:
    // Sets the value to `from` at once. The duration is kept within 0.1 to 100 seconds; a running tween starts over.
    void Begin(Vec2 from, Vec2 to, float duration);
    virtual void Apply(Vec2 value) = 0;

private:
    Routine Run(Vec2 from, Vec2 to, float duration);

    RoutineHandle m_Routine;
};

// What a tween of a node carries.
enum class NodeValue { Position, Scale };

// A tween of one value of a node: its target's, or its own node's while it has no target. The world's objects and the
// canvases' rectangles are nodes alike, so their tweens differ only in their names.
template <NodeValue Carried>
class NodeTween : public Tween {
protected:
    // From the value that the node has now.
    void BeginHere(Node* target, Vec2 to, float duration) { Begin(Read(Of(target)), to, duration); }

    void Write(Node* target, Vec2 value)
    {
        if constexpr (Carried == NodeValue::Position)
            Of(target).SetPosition(value);
        else
            Of(target).SetScale(value);
    }

private:
    Node& Of(Node* target) { return target ? *target : GetNode(); }
    static Vec2 Read(const Node& node) { return Carried == NodeValue::Position ? node.Position() : node.Scale(); }
};

} // namespace zanto
