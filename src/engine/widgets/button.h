#pragma once

#include "engine/widgets/control.h"

namespace zanto {

// Runs its handlers, in the order they were added, when a touch goes down and up on it.
class Button : public Control {
public:
    Event<> clicked;
    bool sinks = true;

    Button& OnClick(std::function<void()> handler);
    // The image on the button's own node, or null.
    Image* GetImage() const;

    void Pressed(Vec2 point) override;
    void Released(bool wasClicked) override;
    float Sink() const override;

private:
    bool m_Held = false;
    double m_ReleasedAt = -1;
};

} // namespace zanto
