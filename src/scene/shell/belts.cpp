// The belts: the row of buttons that each screen puts above the navigation bar.
#include "economy/counters/score_display.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/selection_btn_ctrl.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"

#include <optional>

namespace zanto::scene {
namespace {

using enum InlineGraphID;

// Builds the belt node with its manager, then fills it with one canvas group per screen. MakeBelt
// files a group under its screen's id, and AddGroup lays out tiles and files their
// SelectionBtnCtrl under a second id through the manager's Instance, so the manager has to be
// added, and given its node, before a belt is made. Two things run afterwards: a per-frame
// recolouring of the current tile, and a check on overlay transitions that drops selections whose
// page has gone.
constexpr float ButtonHeight = 42;

struct GroupButton {
    const char* name;
    std::string icon;
    std::function<void()> action;
    std::optional<Lock> lock = {}; // what can keep it shut
};

// With Anchor::Fill the size is added to the belt's own. Half the extra height is BeltRim / 2 + 1
// and the raise is BeltRim / 2 - 1, so the backing reaches BeltRim above the belt and 2 below it.
// It takes touches, so that those between the buttons stop there.
Node& MakeBelt(UIContextualBeltsManager& belts, eContextualBelts id, std::string name, bool backed)
{
    CanvasGroup& group = MakeGroup(*belts.m_ContextualBelt, std::move(name));
    belts.m_BeltContents[Index(id)] = &group;
    if (backed)
        MakePicture(group.GetNode(), "backing", "shell/belt",
                    {{0, Band::BeltRim / 2 - 1}, {0, Band::BeltRim + 2}, Anchor::Fill})
            .takesTouches = true;
    return group.GetNode();
}

// The button of the page being shown cannot be pressed, for which the rules press it in. It wears maize instead, as
// the current world's button does.
void MarkWhen(const KitButton& button, std::function<bool()> current)
{
    // Swaps only the pressed-in sprite, so a tile showing another one, such as the shut look,
    // keeps it even when it is current.
    EveryFrame(button.node,
               [&face = button.face, current = std::move(current), grey = ButtonSprite(Look::Pressed),
                maize = ButtonSprite(Look::Improve)] {
                   if (face.sprite == grey && current())
                       face.sprite = maize;
               });
}

// Fills a belt from the left with tiles of a width that makes room for `columns`.
std::vector<KitButton> AddGroup(Node& belt, SelectionCtrls id, int columns, const std::vector<GroupButton>& entries)
{
    auto& group = belt.Add<SelectionBtnCtrl>();
    UIContextualBeltsManager::Instance->m_SelectionCtrls[Index(id)] = &group;
    const float pitch = (Band::Width - 4) / columns;
    std::vector<KitButton> tiles;
    for (const GroupButton& entry : entries) {
        const int index = static_cast<int>(tiles.size());
        // Places are centred on the belt and counted by columns, not entries: with 5 columns,
        // index 0 gets -2 * pitch and index 3 gets 1 * pitch, which leaves the place at 2 * pitch
        // empty.
        const Vec2 at{(index - (columns - 1) / 2.0f) * pitch, -1};
        const KitButton tile =
            MakeTile(belt, entry.name, entry.icon, {"Tiles", entry.name}, at, {pitch - 3, ButtonHeight});
        tile.OnClick(entry.action);
        MarkWhen(tile, [&group, index] { return group.m_activeIndx == index; });
        if (entry.lock)
            SayWhenLocked(tile, *entry.lock, [&group, index] { return group.IsBlocked(index); });
        // These lists run in step: item i of each belongs to tile i, the same index that
        // m_activeIndx and IsBlocked use. A tile without a lock still pushes an empty sprite, or
        // later tiles would get the wrong blocked look.
        group.m_Btns.push_back(&tile.button);
        group.m_BtnBG.push_back(&tile.face);
        group.m_BtnBlockedBG.push_back(entry.lock ? ButtonSprite(ShutLook) : Sprite());
        group.m_BtnIcons.push_back(tile.icon);
        tiles.push_back(tile);
    }
    return tiles;
}

void BuildTacoBelt(Node& belt, Shell& shell)
{
    const KitButton carnes = MakeButton(belt, "carnes",
                                        {.at = {58, 0},
                                         .size = {102, ButtonHeight},
                                         .anchor = Anchor::Left,
                                         .icon = "icons/meat",
                                         .label = {"Button", "carnes"},
                                         .textSize = 16});
    shell.carnes = Handle(carnes.OnClick(Open::Carnes));
}

void BuildHutBelt(Node& belt)
{
    AddGroup(belt, SelectionCtrls::Choza, 4,
             {
                 {"quest", InlineIcon(QUEST), Open::Hut},
                 {"achievements", "icons/trophy", Open::Achievements},
                 {"ritual", InlineIcon(RITUAL), Open::Ritual, Lock::Ritual},
                 {"perks", InlineIcon(PERK), Open::Perks, Lock::Perks},
             });
}

void BuildKitchenBelt(Node& belt, Shell& shell)
{
    constexpr int columns = 5;
    const std::vector<KitButton> tiles =
        AddGroup(belt, SelectionCtrls::Kitchen, columns,
                 {
                     {"kitchen", InlineIcon(CHEFS), [] { Open::KitchenTab(0); }},
                     {"salsa", InlineIcon(SALSABONUS), [] { Open::KitchenTab(1); }},
                     {"pantry", InlineIcon(INGREDIENT), Open::SlotIngredients, Lock::Pantry},
                     {"relics", InlineIcon(RELIC), Open::SlotRelics, Lock::Relics},
                 });
    // These indexes follow the order of the entries above, as does firstInventoryButton in
    // DropStaleSelections. Moving an entry means changing both.
    shell.kitchenInfo = Handle(tiles[0]);
    shell.kitchenSalsa = Handle(tiles[1]);
    shell.kitchenIngredients = Handle(tiles[2]);
    shell.kitchenRelics = Handle(tiles[3]);

    // The prestige screen is the store's, but can only be reached from here.
    const Vec2 next = tiles[3].node.Position() * 2 - tiles[2].node.Position();
    // The step from pantry to relics, repeated once, gives the fifth place: 1 * 2 - 0 = 2 pitches
    // right of the centre, at height -2 + 1 = -1. The tile is outside the group, so it has no
    // index there and MarkWhen does not watch it.
    const KitButton prestige =
        MakeTile(belt, "prestige", "services/prestige", {"Tiles", "prestige"}, next, tiles[3].node.Size());
    prestige.face.sprite = ButtonSprite(Look::Violet);
    shell.prestige = Handle(prestige.OnClick(Open::Prestige));
}

void BuildStoreBelt(Node& belt, Shell& shell)
{
    // Laid out by hand about the centre: boosts spans -155 to -47, premium -43 to 65 and the purse
    // 71 to 155, so widening one means moving its neighbours.
    const auto tab = [&belt](const char* name, float x, std::string icon) {
        const KitButton button = MakeButton(belt, name,
                                            {.at = {x, -1},
                                             .size = {108, ButtonHeight},
                                             .icon = std::move(icon),
                                             .label = {"Tiles", name},
                                             .textSize = 15});
        button.face.sprite = ButtonSprite(Look::Turquoise); // the store marks the one on show
        return button;
    };
    shell.boostsTab =
        Handle(tab("boosts", -101, "services/boost").OnClick([] { UIStoreManager::Instance->DisplayBoostStore(); }));
    shell.premiumTab = Handle(
        tab("premium", 11, "services/premium").OnClick([] { UIStoreManager::Instance->DisplayPremiumStore(true); }));

    Node& purse = MakeSurface(belt, "purse", Surface::Dark, {{113, -1}, {84, 32}}).GetNode();
    // ScoreDisplay is written to at once, unlike the store manager, which is looked up at the
    // click. Its instance must exist before the belts are built.
    ScoreDisplay::Instance->m_ChiliTextAnim =
        &AddAnimatedText(MakeStrong(purse, "coins", {}, {{}, {78, 26}}, 17, Palette::Maize));
}

// A selected button cannot be pressed, so none may stay selected once its page has gone.
void DropStaleSelections(UIContextualBeltsManager& belts)
{
    // Tiles 0 and 1 open the kitchen's own tabs; from 2 on they open inventory pages.
    constexpr int firstInventoryButton = 2;
    const OverlayID open = UIOverlayManager::Instance->m_CurState;
    SelectionBtnCtrl& hut = *belts.m_SelectionCtrls[Index(SelectionCtrls::Choza)];
    SelectionBtnCtrl& kitchen = *belts.m_SelectionCtrls[Index(SelectionCtrls::Kitchen)];
    if (UIOverlayManager::Instance->m_transitioning)
        return;
    if (open == OverlayID::None)
        hut.UnselectBtns();
    // With the inventory open, salsa (1) is dropped because its page has been left, while pantry
    // (2) or relics (3) is the page on show and stays selected.
    if (open == OverlayID::Inventory && kitchen.m_activeIndx < firstInventoryButton)
        kitchen.UnselectBtns();
}

} // namespace

void BuildBelts(Shell& shell, Node& parent, Node& bottomBar)
{
    Node& belt = parent.AddChild("belt", {{}, {Band::Width, Band::Belt}, Anchor::Bottom, {0.5f, 1}});
    auto& belts = belt.Add<UIContextualBeltsManager>();
    belts.m_ContextualBelt = &belt;
    belts.m_PurpleArea = &bottomBar;
    belts.m_BeltRectT = &parent.AddChild("belt-frame"); // of no height: a hidden belt is hidden whole
    belts.m_HidingAnimationDuration = belts.m_ShowAnimationDuration = 0.18f;
    belts.m_HidingAnimationCurve = Curve(Ease::In);
    belts.m_ShowAnimationCurve = Curve(Ease::Out);

    BuildTacoBelt(MakeBelt(belts, eContextualBelts::TacoScreen, "taco-belt", false), shell);
    MakeBelt(belts, eContextualBelts::CityScreen, "city-belt", false); // the restaurant's card takes its place
    BuildHutBelt(MakeBelt(belts, eContextualBelts::ChozaScreen, "hut-belt", true));
    BuildKitchenBelt(MakeBelt(belts, eContextualBelts::KitchenScreen, "kitchen-belt", true), shell);
    BuildStoreBelt(MakeBelt(belts, eContextualBelts::StoreScreen, "store-belt", true), shell);
    // Added last, since the check dereferences both selection groups, which exist only once the
    // hut and kitchen belts are built.
    UIOverlayManager::Instance->OnTransitionChangedEvent.Add(&belts, [&belts] { DropStaleSelections(belts); });
}

} // namespace zanto::scene
