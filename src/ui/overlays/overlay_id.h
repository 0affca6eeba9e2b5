#pragma once

namespace zanto {

// The full-screen overlays, followed by the two closing requests and the state with nothing open.
enum class OverlayID {
    Menu,
    Map,
    Carne,
    Store,
    RestaurantEdit,
    Inventory,
    NOT_USED,
    Options,
    Credits,
    Stats,
    Prestige,
    Reset,
    Close = 100,
    CloseAll = 101,
    None = 110,
};
inline constexpr int OverlayCount = 12;

} // namespace zanto
