#pragma once

#include "scene/kit/kit.h"

namespace zanto {
class PinataManager;
class PinataPopup;
} // namespace zanto

// The parts of the taco screen, each built in a file of its own.
namespace zanto::scene {

// The screen's three sheets, from back to front.
struct TacoScreen {
    Node& backdrop;
    Node& table;
    Node& widgets;
    // The part of the backdrop that a fiesta covers.
    CanvasGroup& decor;
};

void BuildTacoBackdrop(Stage& stage, const TacoScreen& screen);
void BuildCombo(Stage& stage, const TacoScreen& screen);
void BuildPlate(Stage& stage, const TacoScreen& screen);
void BuildVisitors(Stage& stage, const TacoScreen& screen);
void BuildTappers(Stage& stage, const TacoScreen& screen);
void BuildPinatas(Stage& stage, const TacoScreen& screen, Node& belt);
PinataPopup& BuildPinataPrize(Stage& stage, PinataManager& pinatas);
void BuildFiesta(Stage& stage, const TacoScreen& screen, CanvasGroup& beltButtons);
void BuildCarnes(Stage& stage, const TacoScreen& screen);
void BuildDrops(Stage& stage);

// Paints twelve triangles about the origin, out to the corners of `area`. Each shows as much of `slice`, which has its
// hub at the middle of its bottom edge, as lies within `halfAngle` of its middle; at WholeSlice they join into a disc.
constexpr float WholeSlice = 15;
// Nothing is painted within `hub` of the middle.
void PaintSpokes(Painter& painter, Sprite slice, Color color, Vec2 area, float halfAngle = WholeSlice, float hub = 0);

inline const std::vector<Color> FestiveColors{Palette::Rosa,   Palette::Maize,  Palette::Turquoise,
                                              Palette::Violet, Palette::Cactus, Palette::Cream};

} // namespace zanto::scene
