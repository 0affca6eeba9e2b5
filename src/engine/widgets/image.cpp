/*
 * Draws a sprite or a plain rectangle, whole or partly filled. Draw hands over to the material's
 * shader if there is one, and otherwise calls DrawAs with the image's own sprite and colours.
 * DrawAs fits the area, flips it, and then cuts it down to the filled share, in that order.
 */
#include "engine/widgets/image.h"

#include "engine/draw/art_library.h"
#include "engine/draw/material.h"
#include "engine/node.h"

namespace zanto {
namespace {

// The share is in fractions of the rectangle: Right at 0.25 gives x from 0.75 to 1. A full Radial
// lands in the default case and gives the whole.
Rect FilledShare(Image::Fill fill, float amount)
{
    switch (fill) {
    case Image::Fill::Right: return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Bottom: return {{0, 0}, {1, amount}};
    case Image::Fill::Top: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
    }
}

// A fan from the middle, through each corner and edge middle that the sweep has passed.
void DrawSweep(Painter& painter, Sprite sprite, const Rect& rect, float amount, Color color, Ink ink)
{
    // The middle and at most nine rim points, for eight wedges of 45 degrees. The first index of
    // each triangle stays 0, the middle.
    std::array<Vertex, 10> fan{{{rect.Centre(), {0.5f, 0.5f}, color}}};
    std::array<int, 24> indexes{};
    const int wedges = static_cast<int>(std::ceil(amount * 8));
    for (int i = 0; i <= wedges; ++i) {
        // The last point stops at the exact angle: an amount of 0.3 makes three wedges, with
        // points at 0, 45, 90 and 108 degrees clockwise from the top.
        const Vec2 direction = Vec2::FromDegrees(90 - std::min(static_cast<float>(i) * 45, amount * 360));
        // Dividing by twice the longer component pushes the point out to the edge of the unit
        // square; 45 degrees lands on the corner (1, 1).
        const Vec2 uv = Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        fan[i + 1] = {rect.At(uv), uv, color};
    }
    for (int i = 0; i < wedges; ++i) {
        indexes[i * 3 + 1] = i + 1;
        indexes[i * 3 + 2] = i + 2;
    }
    // A flipped rectangle has a negative width.
    const float magnify = sprite ? std::abs(rect.Width()) / sprite.Size().x : 1;
    painter.Triangles(sprite, std::span(fan).first(wedges + 2), std::span(indexes).first(wedges * 3), ink, magnify);
}

} // namespace

Image::Image(Sprite sprite, Color tint) : sprite(sprite)
{
    color = tint;
}

void Image::SetNaturalSize()
{
    if (sprite)
        GetNode().SetSize(sprite.Size());
}

void Image::Draw(Painter& painter, const Rect& rect) const
{
    if (material && material->shader)
        material->shader(painter, *material, *this, rect);
    else
        DrawAs(painter, rect, sprite, color, ink);
}

void Image::DrawAs(Painter& painter, const Rect& rect, Sprite picture, Color tint, Ink inkUsed) const
{
    const float amount = Clamp01(fillAmount);
    if ((!picture && !solid) || tint.a <= 0 || !(amount > 0))
        return;

    const bool sliced = picture && picture.GetDrawing()->IsSliced();
    Rect area = rect;
    if (keepAspect && picture && !sliced) {
        const Vec2 natural = picture.Size();
        // A 100 by 50 sprite in a 200 by 200 rectangle scales by the smaller of 2 and 4, to 200 by
        // 100.
        area = Rect::Around(rect.Centre(), natural * std::min(rect.Width() / natural.x, rect.Height() / natural.y));
    }
    // Swapped edges mirror the picture and also the side it fills from. This has to follow the
    // fit, which would overwrite it.
    if (flipX)
        std::swap(area.min.x, area.max.x);
    if (flipY)
        std::swap(area.min.y, area.max.y);

    if (fill == Fill::Radial && amount < 1)
        return DrawSweep(painter, picture, area, amount, tint, inkUsed);
    const Rect share = FilledShare(fill, amount);
    const Rect part{area.At(share.min), area.At(share.max)};
    // A sliced sprite is squeezed into the filled part with its borders, while a quad shows only
    // that share of the picture.
    if (sliced)
        painter.Sliced(picture, part, tint, inkUsed);
    else
        painter.Quad(picture, part, tint, inkUsed, share);
}

} // namespace zanto
