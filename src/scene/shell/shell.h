#pragma once

#include "scene/kit/kit.h"
#include "ui/overlays/overlay_id.h"
#include "ui/popups/popup_types.h"

#include <array>

namespace zanto {
class FlashingImage;
class GlobeTextTaco;
class ScreenCounter;
class TacoLegacyAnimController;
} // namespace zanto

// The frame that every feature's screens plug into: the bars, the pop-up layers and the overlays.
namespace zanto::scene {

// The parts of the frame that other features lock, point at or draw on: stage.Get<Shell>().
struct Shell {
    struct IconButton {
        Node* node = nullptr;
        Button* button = nullptr;
        Image* icon = nullptr;
    };

    Camera* barsCamera = nullptr;    // the top bar, the belts and the navigation bar
    Camera* widgetsCamera = nullptr; // the alert banners
    Layer barsLayer = 0;
    std::array<Layer, PopUpLayerCount> popupLayers{};
    Node* overlayRig = nullptr; // cameras below it slide with the overlays

    IconButton options;
    IconButton menu, taco, city, hut, store;
    FlashingImage* menuAlert = nullptr;
    Button* currencyBar = nullptr;
    Button* cheats = nullptr; // only in a debug run

    IconButton carnes;
    IconButton boostsTab, premiumTab;
    IconButton kitchenInfo, kitchenSalsa, kitchenIngredients, kitchenRelics, prestige;
};

// Whether a button of the menu's drawer could open its screen now. Over the carnes, the store or the options none can,
// and the drawer stays in, unless it holds the developers' button.
bool DrawerHasUse();

// Pop-ups

// A pop-up's content, hidden at first. `node` covers the frame exactly, and the frame is in the middle of the screen.
struct Popup {
    Node& node;
    Canvas& canvas;
    Raycaster& raycaster;
    Label* title; // on the ribbon across the frame's top edge; null without one
};

struct PopupOptions {
    PopUpLayer layer = PopUpLayer::Bot;
    PopUpSize size = PopUpSize::px480;
    Caption title;
    bool titled = false; // a ribbon whose text the rules will write
};

// 284 wide, and 170, 211, 272, 306, 357 or 432 high. Keep 20 clear all round, and 30 under a ribbon.
Vec2 PopupFrameSize(PopUpSize size);
Popup MakePopup(Stage& stage, std::string name, const PopupOptions& options);

// Overlays

// A full-screen overlay with its own camera, which the overlay manager switches on and slides in. The wall, the title
// and the close button show whenever the camera does; `sheet` is hidden at first and belongs to the overlay's manager.
struct Overlay {
    Camera& camera;
    Node& panel;                      // all the room between the bars
    Sheet sheet;                      // as large as the panel
    Node& body;                       // in the sheet: the room below the title and, with a belt, above it
    TacoLegacyAnimController& slider; // lets the body trail the panel a little
    Label* title;
    KitButton close;
};

inline constexpr Color WallColor = Color::Hex(0x50237a);

struct OverlayOptions {
    OverlayID id = OverlayID::Menu; // the store's overlay is also the prestige screen's
    Caption title;
    bool titled = false;    // a ribbon whose text the rules will write
    bool belt = false;      // leave room for the belt
    Color wall = WallColor; // the carnes, the store and the statistics share one wall instead
};

inline constexpr float OverlayHeader = 50; // the room that the title and the close button take
Overlay MakeOverlay(Stage& stage, std::string name, const OverlayOptions& options);

// Widgets

// A 44-unit round button that turns into a counter 84 by 30; hidden at first. Its handlers go on m_Button.
ScreenCounter& MakeScreenCounter(Node& parent, std::string name, std::string_view icon, const Place& place);
// A speech globe that grows upwards from the tip of its pointer at `at`, spreading to the right or the left.
GlobeTextTaco& MakeSpeechGlobe(Node& parent, std::string name, Vec2 at, bool spreadsRight);

} // namespace zanto::scene
