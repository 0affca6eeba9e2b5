// The store's pop-ups: an item granted, an item suggested, coins short, and the New Dawn offer.
#include "core/state/game_data.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/popup_parts.h"
#include "scene/store/store.h"
#include "services/store/alert_new_dawn_popup.h"
#include "services/store/more_coins_popup.h"
#include "services/store/suggestable_item_popup.h"
#include "services/store/zanto_shop_popup_success.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::scene {
namespace {

// The component sits on the popup's own node and gets pointers to the parts it has to change. Icon
// and texts are only starting values, an arbitrary item and blanks, because the popup serves
// whichever item was granted.
void BuildGranted(Stage& stage)
{
    const Popup popup = MakePopup(
        stage, "granted", {.layer = PopUpLayer::Mid, .size = PopUpSize::px540, .title = {"StoreScreens", "granted"}});
    auto& granted = popup.node.Add<ZantoShopPopupSuccess>();
    granted.m_ZantoShopCanvas = &popup.canvas;
    granted.m_GraphRaycaster = &popup.raycaster;
    granted.m_ItemICon = &MakeShowpiece(popup.node, Sprite("store/item-0"), 90, 92);
    granted.m_BigDescription = &MakeMessage(popup.node, "description", {}, 156, 234, 17);
    granted.m_SmallDescription = &MakeMessage(popup.node, "note", {}, 152, 186, 14);

    // The reward strip is 256 wide. The header covers -122 to -38 and the amount -36 to 124, so
    // the two stay inside it and 2 apart; a longer header needs its room taken from the amount.
    granted.m_InfoHolder = &MakeSurface(popup.node, "reward", Surface::Dark, {{0, -210}, {256, 40}, Anchor::Top});
    Node& reward = granted.m_InfoHolder->GetNode();
    granted.m_InfoHeader = &MakeStrong(reward, "header", {}, {{-80, 0}, {84, 24}}, 14, Palette::Masa);
    granted.m_InfoAmount = &MakeTitle(reward, "amount", {}, {{44, 0}, {160, 32}}, 22, Palette::Maize);

    // The closure refers to the component, which lives on the popup's node, and not to anything
    // local to this function.
    MakeOnlyAnswer(popup.node, "ok", {"Button", "ok"}).OnClick([&granted] { granted.OKButtonClick(); });
    // This is how the rest of the game reaches the popup, so PopUpManager must have been created
    // before the popups are built.
    PopUpManager::Instance->m_ZantoShopSuccessPP = &granted;
}

// These thresholds count different things: uses of the free tapper, chili coins found, piñatas and
// good events. Each belongs to one suggested item, so a figure can be tuned without touching the
// others.
void ReadPeriods(SuggestableItemPopup& suggestion)
{
    const Table periods = Balance("store").Sub("suggestions");
    suggestion.m_TapsForTacoTapper = periods.Int("free_tapper_uses", Positive);
    suggestion.m_ChilisForChiliC = periods.Int("chili_coins_found", Positive);
    suggestion.m_PinatasForPinataT = periods.Int("pinatas", Positive);
    suggestion.m_SuertesForSuerteT = periods.Int("good_events", Positive);
}

void BuildSuggestion(Stage& stage)
{
    // Shared by the picture and the sparkles, so that the sparkles stay with the picture when it
    // is moved up or down.
    constexpr float pictureDepth = 116;
    // Asks for a title without giving its text, because title and ribbon depend on the item that
    // is suggested.
    const Popup popup =
        MakePopup(stage, "suggestion", {.layer = PopUpLayer::Mid, .size = PopUpSize::px630, .titled = true});
    auto& suggestion = popup.node.Add<SuggestableItemPopup>();
    ReadPeriods(suggestion);
    suggestion.m_CanvasFreeTacoTapperPopup = &popup.canvas;
    suggestion.m_RayCaster = &popup.raycaster;
    // The ribbon is reached as the parent of the title's node, so the title has to remain a direct
    // child of the node that carries the ribbon's image.
    suggestion.m_ItemHeader = popup.title->GetNode().Parent()->Get<Image>();
    suggestion.m_ItemTitle = popup.title;
    suggestion.m_ItemIcon = &MakeShowpiece(popup.node, Sprite("store/item-0"), pictureDepth, 116);
    // The picture must already be made, since its pointer is read here to tell the animation what
    // to move.
    suggestion.m_ItemIconAnimator = &AddPopIn(popup.node, {suggestion.m_ItemIcon});

    ParticleSettings sparkles = SparkleBurst(8);
    sparkles.rate = 6;
    sparkles.colors = {Palette::Orange, Palette::Rosa, Palette::Turquoise};
    suggestion.m_ItemParticles = &MakeParticles(popup.node, "sparkles", sparkles, {0, -pictureDepth}, Anchor::Top);
    suggestion.m_PurchaseDescription = &MakeMessage(popup.node, "description", {}, 202, 284, 17);

    // Refusing goes to ClosePopup and accepting to TryPurchase, so what becomes of the offer is
    // decided in the component and the buttons hold no rules of their own.
    MakeRefusal(popup.node, "close", {"StoreScreens", "no_thanks"}).OnClick([&suggestion] { suggestion.ClosePopup(); });
    MakeAcceptance(popup.node, "take", {"StoreScreens", "take_free"}, Look::Premium).OnClick([&suggestion] {
        suggestion.TryPurchase();
    });
}

// Unlike the two before it, this popup names no layer of its own when it is made. It is given the
// shell's list of popup layers instead, so the shell has to exist by now.
void BuildShortage(Stage& stage)
{
    const Popup popup = MakePopup(stage, "more-coins", {.size = PopUpSize::px300});
    auto& shortage = popup.node.Add<MoreCoinsPopup>();
    shortage.m_MoreCoinsCanvas = &popup.canvas;
    shortage.m_GraphRay = &popup.raycaster;
    shortage.m_MoreCoinDescription = &MakeAside(popup.node, Sprite("store/item-1"), 58);
    MakeRefusal(popup.node, "cancel", {"StoreScreens", "no_thanks"}).OnClick([&shortage] {
        shortage.CancelButtonClick();
    });
    MakeAcceptance(popup.node, "go", {"StoreScreens", "go"}).OnClick([&shortage] { shortage.GoStoreButtonClick(); });
    // Registered only after all its pointers are set, so whoever finds it through the manager
    // finds it complete.
    PopUpManager::Instance->m_MoreCoinsPP = &shortage;
    GameData::Instance->m_PopupLayerIDs = stage.Get<Shell>().popupLayers; // it moves to the layer it is asked on
}

void BuildNewDawnOffer(Stage& stage)
{
    const Popup popup =
        MakePopup(stage, "new-dawn-offer", {.size = PopUpSize::px370, .title = {"BoostTitles", "nuevo_dia"}});
    auto& offer = popup.node.Add<AlertNewDawnPopup>();
    offer.m_AlertNewDawnCanvas = &popup.canvas;
    offer.m_Raycaster = &popup.raycaster;
    offer.m_AlertNewDawnInstructions = &MakeAside(popup.node, Sprite("store/boost-0"), 84);
    MakeRefusal(popup.node, "cancel", {"StoreScreens", "no_thanks"}).OnClick([&offer] { offer.CancelButtonClick(); });
    // The button is made without a caption, and its label is kept as the place for the cost. The
    // label can be taken at the end of the chain because OnClick hands the button back.
    offer.m_AlertNewDawnCostLabel =
        MakeAcceptance(popup.node, "ok", {}, Look::Premium).OnClick([&offer] { offer.OkButtonClick(); }).label;
    // This offer is registered with AvisosController and not with PopUpManager, so that is the
    // instance that must exist before it is built.
    AvisosController::Instance->m_AlertNewDawnPopup = &offer;
}

} // namespace

void BuildStorePopups(Stage& stage)
{
    // None of the four uses anything another one builds; what they share are the managers they
    // register with.
    BuildGranted(stage);
    BuildSuggestion(stage);
    BuildShortage(stage);
    BuildNewDawnOffer(stage);
}

} // namespace zanto::scene
