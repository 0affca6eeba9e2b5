#pragma once

#include <algorithm>
#include <cmath>

namespace zanto {

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 57.29578f;

// A point, direction or size. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
    constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float f) { return *this = *this * f; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }

    // The unit vector at an angle, counter-clockwise from the x axis.
    static Vec2 FromDegrees(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }
};

constexpr Vec2 operator*(float f, Vec2 v)
{
    return v * f;
}
constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

// An upright rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // The point at the given shares of the width and height.
    constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& o) const
    {
        return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y;
    }
    constexpr Rect Intersection(const Rect& o) const
    {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr bool operator==(const Rect&) const = default;
};

// An affine map, given as the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
    constexpr Transform Inverse() const
    {
        const float d = Determinant();
        if (d == 0)
            return {{}, {}, {}};
        const Vec2 x = Vec2{yAxis.y, -xAxis.y} / d;
        const Vec2 y = Vec2{-yAxis.x, xAxis.x} / d;
        return {x, y, -(x * origin.x + y * origin.y)};
    }
    // The upright rectangle around the image of `r`.
    Rect Bounds(const Rect& r) const
    {
        const Vec2 s = r.Size();
        return Rect::Around(
            (*this)(r.Centre()),
            {std::abs(xAxis.x * s.x) + std::abs(yAxis.x * s.y), std::abs(xAxis.y * s.x) + std::abs(yAxis.y * s.y)});
    }
};

constexpr float Clamp01(float t)
{
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// Interpolation with t clamped to 0..1; it lands on `b` exactly.
constexpr float Lerp(float a, float b, float t)
{
    return t >= 1 ? b : a + (b - a) * Clamp01(t);
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t)
{
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

// `value` wrapped into [0, length).
inline float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

} // namespace zanto
