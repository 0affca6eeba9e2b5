#pragma once

#include "engine/base/color.h"
#include "engine/draw/sprite.h"

#include <memory>
#include <span>

namespace zanto {

class TextBlock;

// Which copy of a sprite is drawn, and how it meets what is already there.
enum class Ink {
    Plain,
    Grey,       // desaturated
    Silhouette, // white wherever the sprite is opaque
    Glow        // added to the background
};

struct Vertex {
    Vec2 position;
    Vec2 uv; // shares of the sprite, from its bottom left; within 0..1
    Color color;
};

// What a graphic draws with, in the local space of its node. The empty sprite paints solid colour.
class Painter {
public:
    static constexpr Rect WholeSprite{{0, 0}, {1, 1}};

    // Three indexes a triangle. `magnify` says how much larger than its natural size the sprite appears.
    virtual void Triangles(Sprite sprite, std::span<const Vertex> vertices, std::span<const int> indexes,
                           Ink ink = Ink::Plain, float magnify = 1) = 0;
    // The block's top left corner goes to `at`. Its glyphs may take a frame or two to be ready; until then `standIn`, a
    // block that the same label showed before, is drawn at `standInAt` if its glyphs are still at hand. Answers which
    // of the two has its glyphs on show or ready, or null.
    virtual const TextBlock* Text(const std::shared_ptr<const TextBlock>& block, Vec2 at, float alpha,
                                  const TextBlock* standIn = nullptr, Vec2 standInAt = {}) = 0;

    void Quad(Sprite sprite, const Rect& rect, Color color = {}, Ink ink = Ink::Plain, const Rect& uv = WholeSprite);
    void Turned(Sprite sprite, Vec2 centre, Vec2 size, float degrees, Color color = {}, Ink ink = Ink::Plain);
    // Keeps the sprite's borders at their natural size.
    void Sliced(Sprite sprite, const Rect& rect, Color color = {}, Ink ink = Ink::Plain);
    // Repeats the sprite over the rectangle; `offset` is in tiles.
    void Tiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Vec2 offset, Color color = {}, Ink ink = Ink::Plain);

protected:
    ~Painter() = default;
};

} // namespace zanto
