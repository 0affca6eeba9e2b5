// The drawer of further buttons, which the menu button pulls out.
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/ui_overlay_manager.h"

#include <algorithm>
#include <optional>

namespace zanto::scene {
namespace {

// Builds the drawer's panel with one tile per entry and hands the tiles' parts to UIMoreButtons,
// which switches them. Entries and EntryOverlays are read with the same index, so both must keep
// one order. Per-frame rules tie a tile's use to whether its screen can be reached and its label
// to its face, and the end of an overlay transition may free the inventory tiles. Buttons and
// images are switched off last, once the component's arrays are filled.
struct Entry {
    const char* name;
    std::string icon;
    void (*action)();
    std::optional<Lock> lock = {}; // what can keep it shut
};

// The screen that each button opens.
constexpr std::array<OverlayID, UIMoreButtons::EntryCount> EntryOverlays{
    OverlayID::Stats,     OverlayID::Stats,     OverlayID::Inventory,
    OverlayID::Inventory, OverlayID::Inventory, OverlayID::Reset,
};

// The indexes pair up with EntryOverlays: 2 to 4 are the inventory's perks, relics and pantry, and
// 5, the ritual, goes with the Reset overlay.
std::array<Entry, UIMoreButtons::EntryCount> Entries()
{
    using enum InlineGraphID;
    return {{
        {"stats", "icons/stats", Open::Statistics},
        {"medals", "icons/trophy", Open::Achievements},
        {"perks", InlineIcon(PERK), Open::Perks, Lock::Perks},
        {"relics", InlineIcon(RELIC), Open::Relics, Lock::Relics},
        {"pantry", InlineIcon(INGREDIENT), Open::Ingredients, Lock::Pantry},
        {"ritual", InlineIcon(RITUAL), Open::Ritual, Lock::Ritual},
    }};
}

void BuildCheatButton(Shell& shell, Node& panel, UIMoreButtons& more)
{
    const KitButton cheats = MakeButton(panel, "cheats",
                                        {.at = {0, 18},
                                         .size = {130, 32},
                                         .anchor = Anchor::Top,
                                         .look = Look::Danger,
                                         .labelled = true,
                                         .textSize = 14});
    more.m_DebugButton = shell.cheats = &cheats.button;
    more.m_DebugBtnText = cheats.label;
    // BuildMoreButtons assigns this list afresh, so the face can be added only after that.
    more.m_ImagesArray.push_back(&cheats.face);
    // The drawer's buttons are switched on while it is away too; like theirs, this label shows with its face.
    EveryFrame(cheats.node, [cheats] { cheats.label->SetEnabled(cheats.face.IsEnabled()); });
}

// A restaurant without a free slot locks the inventory's buttons. That must not outlast the visit to its kitchen.
void FreeInventoryButtons(UIMoreButtons& more)
{
    const TutorialManager& tutorials = *TutorialManager::Instance;
    // Waits until no overlay is open, no transition runs and no lesson is on. What follows only
    // switches buttons on, and only if the tutorials allow it.
    if (!UIOverlayManager::Instance->M_isNoneState() || UIOverlayManager::Instance->m_transitioning
        || tutorials.IsLessonRunning())
        return;
    if (tutorials.CanPurchaseIngredients())
        more.EnableIngredientsButton(true);
    if (tutorials.RelicsDiscovered())
        more.EnableRelicsButton(true);
}

} // namespace

bool DrawerHasUse()
{
    // In debug mode the drawer has a use even if no screen can be reached, as it holds the cheat
    // button.
    return DebugMode() || std::ranges::any_of(EntryOverlays, Open::IsReachable);
}

void BuildMoreButtons(Shell& shell, Node& parent)
{
    const auto entries = Entries();
    constexpr float height = -UIMoreButtons::m_HidePosition;
    constexpr float pitch = 52;

    // m_HidePosition is negative. Were it -100, the slot's centre would be 50 above Band::Bottom
    // and the hidden panel's 50 below, just under its open place.
    Node& slot = parent.AddChild("drawer", {{0, Band::Bottom + height / 2}, {}, Anchor::Bottom});
    Image& backing =
        MakePicture(slot, "more", "shell/belt", {{0, UIMoreButtons::m_HidePosition}, {Band::Width, height}});
    backing.takesTouches = true;
    Node& panel = backing.GetNode();
    auto& more = panel.Add<UIMoreButtons>();
    more.m_MenuBackground = &panel;
    more.m_ImagesArray = {&backing};

    for (int i = 0; i < UIMoreButtons::EntryCount; ++i) {
        const Entry& entry = entries[i];
        // Six tiles centred on the panel: (0 - 2.5) * 52 = -130 for the first and 130 for the
        // last, each 50 wide with gaps of 2.
        const KitButton tile =
            MakeTile(panel, entry.name, entry.icon, {"Tiles", entry.name}, {(i - 2.5f) * pitch, -3}, {pitch - 2, 52});
        tile.OnClick(entry.action);
        UsableWhen(tile.node, [overlay = EntryOverlays[i]] { return Open::IsReachable(overlay); });
        EveryFrame(tile.node, [tile] { tile.label->SetEnabled(tile.face.IsEnabled()); });
        more.m_ButtonsBtns[i] = &tile.button;
        more.m_ButtonImgs[i] = &tile.face;
        more.m_ButtonIcons[i] = tile.icon;
        more.m_EnabledIcons[i] = tile.icon->sprite;
        more.m_DisabledIcons[i] = Sprite("shell/locked");
        // The alert list may be shorter than the row; tiles past its end get no badge.
        if (InRange(more.m_ButtonAlerts, i))
            more.m_ButtonAlerts[i] = &MakeAlertBadge(tile.node);
        if (entry.lock) {
            more.m_BlockedImgs[i] = ButtonSprite(ShutLook);
            SayWhenLocked(tile, *entry.lock, [&more, i] { return !more.m_ButtonsEnabled[i]; });
        }
    }

    if (DebugMode())
        BuildCheatButton(shell, panel, more);
    UIOverlayManager::Instance->OnTransitionChangedEvent.Add(&more, [&more] { FreeInventoryButtons(more); });
    more.EnableButtons(false);
    more.EnableImages(false);
}

} // namespace zanto::scene
