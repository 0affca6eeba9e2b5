#pragma once

#include "engine/draw/graphic.h"

namespace zanto {

// A sprite drawn into its node's rectangle, tinted by `color`. A sprite with borders is nine-sliced.
class Image : public Graphic {
public:
    // The side from which a partly filled image grows; Radial sweeps clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    explicit Image(Sprite sprite = {}, Color tint = {});

    Sprite sprite;
    bool solid = false;      // without a sprite: a rectangle of the colour, instead of nothing
    bool keepAspect = false; // the largest undistorted fit, centred
    bool flipX = false;
    bool flipY = false;
    Fill fill = Fill::Left;
    float fillAmount = 1;
    Ink ink = Ink::Plain;
    Material* material = nullptr;

    // Resizes the node to the sprite.
    void SetNaturalSize();

    void Draw(Painter& painter, const Rect& rect) const override;
    // Draws any sprite as this image would draw its own: for materials.
    void DrawAs(Painter& painter, const Rect& rect, Sprite picture, Color tint, Ink inkUsed) const;
};

} // namespace zanto
