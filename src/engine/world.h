#pragma once

#include "engine/base/geometry.h"

#include <memory>
#include <optional>
#include <typeindex>

// What the running game can ask of the application around it: time, chance, the screen and the finger.
namespace zanto {

namespace Time {
// Seconds of frames since the application started. It stands still in the background.
double Now();
// The length of this frame; never 0.
float Delta();
long long Frame();
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
} // namespace Time

// The game's one seeded source of chance.
namespace Random {
// In [from, to); `from` when that is empty.
int Int(int from, int to);
// In [from, to].
float Real(float from = 0, float to = 1);
inline bool Coin()
{
    return Real() < 0.5f;
}
} // namespace Random

// The screen is fixed when the scene loads: 320 units wide and at least 568 high, at two logical pixels a unit.
namespace Screen {
inline constexpr Vec2 ReferenceSize{320, 568};
inline constexpr float PixelsPerUnit = 2;
Vec2 Size();
// The display's width over its height, as it was when the scene was loaded; the scene's size is rounded and bounded.
float DisplayRatio();
// In logical pixels.
inline float Width()
{
    return Size().x * PixelsPerUnit;
}
inline float Height()
{
    return Size().y * PixelsPerUnit;
}
// From logical pixels, counted from the bottom left, to units, counted from the centre.
inline Vec2 ToUnits(Vec2 pixels)
{
    return pixels / PixelsPerUnit - Size() / 2;
}
} // namespace Screen

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase;
    Vec2 position; // logical pixels from the bottom left
    // It began on a control that could take it, such as a button: the control has it, whatever else reads the finger.
    bool onControl = false;
};

// The raw finger. Widgets see the same touch and never consume it.
namespace Input {
// The first touch, from the frame it begins to the frame it ends, both included.
std::optional<Touch> FirstTouch();
inline int TouchCount()
{
    return FirstTouch() ? 1 : 0;
}
// Whether the key with this character went down in this frame.
bool KeyPressed(char key);
} // namespace Input

// Whether the developers' aids are switched on.
bool DebugMode();

namespace detail {
std::shared_ptr<void>& LastingSlot(std::type_index type);
} // namespace detail

// The application's one T, made at first use. It outlives scene reloads, but not the application.
template <class T>
T& Lasting()
{
    auto& slot = detail::LastingSlot(typeid(T));
    if (!slot)
        slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

} // namespace zanto
