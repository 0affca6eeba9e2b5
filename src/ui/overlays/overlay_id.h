/*
 * Gives the overlays ids that double as array indices, so the real overlays run from 0 without
 * gaps and the other states lie far above them.
 */
#pragma once

#include "engine/base/enums.h"

namespace zanto {

// The full-screen overlays, followed by the two closing requests and the state with nothing open.
enum class OverlayID {
    Menu,
    Map,
    Carne,
    Store,
    RestaurantEdit,
    Inventory,
    // Holds index 6, so that Options stays 7 and the ids after it keep their places in the arrays.
    NOT_USED,
    Options,
    Credits,
    Stats,
    Prestige,
    Reset,
    // From here on the values are beyond OverlayCount and have no camera position.
    Close = 100,
    CloseAll = 101,
    None = 110,
};
constexpr auto NamesOf(OverlayID)
{
    using enum OverlayID;
    return std::to_array<MemberName<OverlayID>>({{Menu, "Menu"},
                                                 {Map, "Map"},
                                                 {Carne, "Carne"},
                                                 {Store, "Store"},
                                                 {RestaurantEdit, "RestaurantEdit"},
                                                 {Inventory, "Inventory"},
                                                 {NOT_USED, "NOT_USED"},
                                                 {Options, "Options"},
                                                 {Credits, "Credits"},
                                                 {Stats, "Stats"},
                                                 {Prestige, "Prestige"},
                                                 {Reset, "Reset"},
                                                 {Close, "Close"},
                                                 {CloseAll, "CloseAll"},
                                                 {None, "None"}});
}
// Reset is 11, hence 12. An overlay added after it must raise this count.
inline constexpr int OverlayCount = 12;

} // namespace zanto
