#include "engine/widgets/button.h"

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/world.h"

namespace zanto {

Button& Button::OnClick(std::function<void()> handler)
{
    clicked.Add(this, std::move(handler));
    return *this;
}

Image* Button::GetImage() const
{
    return GetNode().Get<Image>();
}

void Button::Pressed(Vec2)
{
    m_Held = true;
}

void Button::Released(bool wasClicked)
{
    m_Held = false;
    m_ReleasedAt = Time::Now();
    if (wasClicked)
        clicked.Raise();
}

// It rises over a few frames, so that even the quickest click is seen.
float Button::Sink() const
{
    constexpr float riseSeconds = 0.12f;
    if (!sinks)
        return 0;
    return m_Held ? 1 : Clamp01(1 - static_cast<float>(Time::Now() - m_ReleasedAt) / riseSeconds);
}

} // namespace zanto
