// The store's panel: an awning, and under it one of three lists.
#include "core/shared/sprite_resources.h"
#include "scene/cosmos/prestige_screen.h"
#include "scene/kit/balance.h"
#include "scene/store/store.h"
#include "services/store/banderin_store_helper.h"
#include "services/store/premium_store_manager.h"
#include "services/store/ui_store_manager.h"

namespace zanto::scene {
namespace {

// One of the panel's screens, hidden at first.
struct StorePage {
    Sheet sheet;
    // Sits on the sheet's own node, so it covers the whole page, list included.
    CanvasGroup& group;
    List list;
};

StorePage MakePage(Node& body, std::string name, float roomBelow)
{
    // Takes the room off the bottom alone. With roomBelow = 100 the page is 100 shorter than the
    // body and its centre is 50 higher, so the top edge stays where it was and the bottom edge
    // rises by 100.
    const Place place{{0, roomBelow / 2}, {0, -roomBelow}, Anchor::Fill};
    const Sheet sheet = MakeSheet(body, std::move(name), place).SetVisible(false);
    const List list = MakeList(sheet.node, "list", FillParent);
    // The paddings have to be in place before the page is returned, because BuildBoostList
    // subtracts them from the list's height to size its rows.
    list.layout.paddingTop = 23; // clear of the awning
    list.layout.paddingBottom = 5;
    return {sheet, sheet.node.Add<CanvasGroup>(), list};
}

// The figures are shared between two managers: boosts and the basic pack's rolls go to the store,
// while coin amounts and the welcome pack go to the premium store. Both must therefore exist
// before this is called.
void ReadBalance(UIStoreManager& store, PremiumStoreManager& premium)
{
    const Table boosts = Balance("store").Sub("boosts");
    ReadInto(store.m_BoostItemsCosts, boosts, "costs", Positive);
    ReadInto(store.m_ButtonCooldownTicks, boosts, "cooldowns", Positive);
    store.m_ZantoTacoBoostMult = boosts.Float("zanto_taco_rolls", Positive);
    store.m_CarnavalHappiness = boosts.Int("carnaval_happiness", Positive);

    const Table packs = Balance("store").Sub("packs");
    ReadInto(premium.m_ChilicoinsValues, packs, "chili_coins", Positive);
    premium.m_WelcomePackChilicoins = packs.Int("starter_chili_coins");
    premium.m_MinWelcomePacksToDisplayAviso = packs.Int("last_call");
    store.m_BasicPackMult = packs.Int("starter_rolls");
    store.m_BasicPackRestMult = packs.Float("starter_city_share");
}

// Has to run before BuildPages: the premium entries take their pictures from m_PremiumItems at the
// moment they are built, and would not pick up sprites that were put there later.
void FillSprites(SpriteResources& sprites)
{
    const auto awnings = Sprites("services/awning", 3);
    const Sprite boost("services/boost");
    const Sprite premium("services/premium");
    const Sprite prestige("services/prestige");
    // Three awnings serve four labels, so the second one appears twice. The position in this list
    // is what counts, so the repeated entry must stay.
    sprites.m_StoreLabels = {awnings[0], awnings[1], awnings[1], awnings[2]};
    sprites.m_BoostStoreIcons = {boost, boost};
    sprites.m_PremiumConsIcons = {premium, premium};
    sprites.m_PrestigeIcons = {prestige, prestige, Sprite("icons/lock")};
    // One sprite for each item type, in the order of the enum, since PictureOf looks them up by
    // type.
    sprites.m_PremiumItems = Sprites("store/item", PremiumItemCount);
    // Each item's header is the popups' ribbon, under its name in the player's language.
    sprites.m_PremiumItemsHeaders.assign(PremiumItemCount, Sprite("kit/ribbon"));
}

// Builds the three pages in the same body, all hidden, and hands the store the canvas, group and
// scroll view of each. Which page shows is then a matter of the store's pointers; nothing is made
// visible here.
void BuildPages(Stage& stage, Node& body, UIStoreManager& store)
{
    // The lists end where the belt's backing begins: nothing of them lies under it.
    const StorePage boosts = MakePage(body, "boosts", Band::Belt + Band::BeltRim);
    // The boost list is passed whole because its rows are sized from the list's height and
    // paddings. The other two builders only need the node that takes their content.
    BuildBoostList(boosts.list, store);
    store.m_BoostCanvas = &boosts.sheet.canvas;
    store.m_BoostCanvasGroup = &boosts.group;
    store.m_BoostStoreContent = &boosts.list.view;

    const StorePage items = MakePage(body, "premium", Band::Belt + Band::BeltRim);
    BuildPremiumList(stage, items.list.content);
    store.m_PremiumConsCanvas = &items.sheet.canvas;
    store.m_PremiumConsCanvasGroup = &items.group;
    store.m_PremiumConsStoreContent = &items.list.view;

    // The belt slides away for the prestige screen.
    const StorePage prestige = MakePage(body, "prestige", 0);
    BuildPrestigeScreen(stage, prestige.list.content);
    store.m_PrestigeCanvas = &prestige.sheet.canvas;
    store.m_PrestigeCanvasGroup = &prestige.group;
    store.m_PrestigeContent = &prestige.list.view;

    // The raycasters are listed in the reverse of the order in which the pages are built, so a
    // position in this list is not a page's building number.
    store.m_GraphRays = {&prestige.sheet.raycaster, &items.sheet.raycaster, &boosts.sheet.raycaster};
}

// The tabs are made by the shell and stay part of it; the store only gets pointers to their
// buttons and icons. The shell must therefore be built before the store.
void AdoptTabs(const Shell& shell, UIStoreManager& store)
{
    store.m_BoostStoreBtn = shell.boostsTab.button;
    store.m_BoostStoreBtnIcon = shell.boostsTab.icon;
    store.m_PremiumConsStoreBtn = shell.premiumTab.button;
    store.m_PremiumConsStoreIcon = shell.premiumTab.icon;
    store.m_PrestigeBtn = shell.prestige.button;
    store.m_PrestigeIcon = shell.prestige.icon;
}

void HangPennant(Stage& stage, Node& storeButton)
{
    // The pivot is the middle of the top edge, so the pennant swings from where it is tied and not
    // about its centre.
    const Place place{.at = {-5, 5}, .size = {16, 21}, .anchor = Anchor::TopRight, .pivot = {0.5f, 1}};
    Node& pennant = MakePicture(storeButton, "pennant", "services/pennant", place).GetNode();
    Sway(pennant, 8);
    // It starts out of sight, and the helper is given the node so that it can bring it out.
    pennant.SetActive(false);
    stage.Manager<BanderinStoreHelper>("store-pennant").m_BanderinObject = &pennant;
}

} // namespace

void BuildStoreOverlay(Stage& stage)
{
    // The order of the steps matters. The managers come first, since building the entries
    // registers them with the premium store; then the balance and the sprites, which the lists
    // read; then the overlay, whose body holds the pages. The shell's tabs and store button come
    // last and depend on none of the pages.
    auto& store = stage.Manager<UIStoreManager>("store");
    auto& premium = stage.Manager<PremiumStoreManager>("premium-store");
    ReadBalance(store, premium);
    FillSprites(*SpriteResources::Instance);

    // The sheet is always on: the overlay's camera decides whether any of it is seen.
    const Overlay overlay = MakeOverlay(stage, "store", {.id = OverlayID::Store, .titled = true});
    overlay.sheet.SetVisible(true);
    store.m_SliderCamera = &overlay.camera;
    store.m_SliderUIAnimator = &overlay.slider;
    store.m_StaticCanvas = &overlay.sheet.canvas;
    store.m_OverlayTitle = overlay.title;
    // The awning hangs on the sheet and not in the body, so it belongs to none of the pages and
    // stays in place when the store changes from one to another.
    store.m_OverlayHeader =
        &MakePicture(overlay.sheet.node, "awning", "services/awning-0", {.at = {0, -36}, .anchor = Anchor::Top});
    BuildPages(stage, overlay.body, store);

    const Shell& shell = stage.Get<Shell>();
    AdoptTabs(shell, store);
    HangPennant(stage, *shell.store.node);
}

} // namespace zanto::scene
