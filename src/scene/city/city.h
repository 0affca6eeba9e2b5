#pragma once

#include "scene/kit/kit.h"
#include "scene/stage.h"

namespace zanto {
class BlockData;
class FlashingImage;
class Table;
class UICenterOnChild;
} // namespace zanto

// The pieces of the city's screen, for each other's use.
namespace zanto::scene {

// The scrolling street. Each layer's origin is the strip's left end, on the line that the restaurants stand on.
struct Street {
    static constexpr float BlockWidth = 260;
    static constexpr float SignWidth = 60;
    static constexpr float Pitch = BlockWidth + SignWidth;

    // The foot of a restaurant.
    static constexpr Vec2 SiteOf(int restaurant)
    {
        return {BlockWidth / 2 + Pitch * static_cast<float>(restaurant), 0};
    }

    UICenterOnChild& snap;
    // The height of that line above the screen's bottom edge.
    float groundLevel;

    // From back to front
    Node& blocks;
    Node& signs;
    Node& crowds;
    Node& panels;
    Node& effects;
};

// The restaurants' rows of the balance file, in strip order.
std::vector<Table> RestaurantRows();

void BuildBlocks(const Street& street);
BlockData& BuildBlockPanel(const Street& street, int restaurant);
void BuildCrowd(Stage& stage, const Street& street);
void BuildMinimap(Stage& stage, const Street& street);
void BuildKitchen(Stage& stage);
void BuildEffects(Stage& stage, const Street& street);

// The bobbing arrow on a button whose level-up can be paid for; hidden at first.
FlashingImage& MakeUpgradeArrow(Node& button);

} // namespace zanto::scene
