// The lessons' hands, and the dimmer around what they point at.
#include "scene/tutorials/lesson_screens.h"

#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_button_data.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/block_data.h"
#include "economy/counters/screen_counter.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "economy/tappers/free_taco_tapper.h"
#include "progression/inventory/inventory_button.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"
#include "scene/tutorials/guide_figure.h"
#include "scene/tutorials/hand_anchor.h"
#include "tutorials/guide/mano_swipe.h"
#include "tutorials/guide/mano_tap.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/dimmer_ctrl.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

// The group starts transparent, so a new hand does not flash up before its anchor has found
// whether it may show.
HandAnchor& MakeAnchor(Node& hands, std::string name, Vec2 at = {})
{
    CanvasGroup& group = MakeGroup(hands, std::move(name), {at});
    group.alpha = 0;
    return group.GetNode().Add<HandAnchor>();
}

// Returns the hand, while the anchor sits on the node above it. Code that needs the anchor later
// gets it with GetInParents, as BuildPointers does for the city's tab.
ManoTap* PointAt(Node& hands, std::string name, Button* target)
{
    HandAnchor& anchor = MakeAnchor(hands, std::move(name));
    anchor.ring = &MakePicture(anchor.GetNode(), "ring", "tutorials/ring").GetNode();
    Pulse(*anchor.ring, 0.05f, 0.8f);
    ManoTap& hand = MakeTapHand(anchor.GetNode(), "hand");
    anchor.hand = &hand;
    anchor.target = target;
    return &hand;
}

Button* PurchaseButton(Stage& stage, int restaurant)
{
    const std::vector<BlockData*> blocks = stage.Root().GetAll<BlockData>();
    // Some block of the stage must carry this ID, as the result is used unchecked. The order of
    // the blocks does not matter.
    return (*std::ranges::find(blocks, restaurant, &BlockData::m_RestaurantID))->m_PurchaseButton;
}

// It shows in the city until the strip has come to the second restaurant. It drags along the street, below the
// heads of the people there and what they say.
ManoSwipe* MakeSwipeHand(Node& hands, const ManoTap& handAtGoal)
{
    HandAnchor& anchor = MakeAnchor(hands, "swipe", {0, -48});
    Image& image = MakeHandImage(anchor.GetNode(), "hand");
    auto& hand = image.GetNode().Add<ManoSwipe>();
    hand.m_HandImage = &image;
    anchor.hand = &hand;
    // Under the menu's drawer the goal is hidden wherever the street stands, and swiping would only lead away from it.
    anchor.isPossible = [goal = handAtGoal.GetNode().GetInParents<HandAnchor>()] {
        // Every condition has to hold: the bare city is in view, with no overlay, pop-up, running
        // lesson or open drawer. The last one makes the swipe give way once the hand at the second
        // restaurant points, so that the two do not compete.
        return UIDisplayController::Instance->IsCityDisplayed() && UIOverlayManager::Instance->M_isNoneState()
            && !PopUpManager::Instance->IsPopupActive() && !TutorialManager::Instance->IsLessonRunning()
            && !GameData::Instance->m_MoreButtonsDisplayed && !goal->IsPointing();
    };
    return &hand;
}

// Darkens everything outside the rectangle, behind a soft, rounded edge.
void PaintAroundHole(Painter& painter, const Mesh&, const Rect& hole)
{
    struct Ring {
        float radius;
        float alpha;
    };
    // The radii count from a rectangle 6 units inside the hole. Along a straight side the shade
    // therefore starts 5 units outside the hole and is full at 18, and the last ring reaches far
    // past the screen.
    constexpr std::array<Ring, 3> Rings{{{11, 0}, {24, 0.62f}, {2000, 0.62f}}};
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    constexpr int Steps = 6; // along one corner
    constexpr int RingCount = static_cast<int>(Rings.size());
    constexpr int VertexCount = 4 * (Steps + 1) * RingCount;

    std::vector<Vertex> vertices;
    std::vector<int> indexes;
    // Goes round the hole one quarter turn at each corner. The last spoke of a corner and the
    // first of the next point the same way, so the strip between them forms the straight side.
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= Steps; ++step) {
            const Vec2 outwards = Vec2::FromDegrees(90.0f * corner + 90.0f * step / Steps);
            for (const Ring& ring : Rings)
                vertices.push_back({hole.Grown(-6).At(Corners[corner]) + outwards * ring.radius,
                                    {},
                                    Palette::Night.WithAlpha(ring.alpha)});
        }
    }
    for (int inner = 0; inner < VertexCount; ++inner) {
        // Vertices lie in groups of three, one group to a spoke, so adding 3 gives the same ring
        // on the next spoke. The remainder closes the loop: of 84 vertices, 81 is followed by 0.
        const int next = (inner + RingCount) % VertexCount;
        // The outermost ring has nothing beyond it, and its inner + 1 would already belong to the
        // next spoke. Vertex 0 gives the triangles 0, 1, 3 and 3, 1, 4.
        if (inner % RingCount != RingCount - 1)
            indexes.insert(indexes.end(), {inner, inner + 1, next, next, inner + 1, next + 1});
    }
    painter.Triangles({}, vertices, indexes);
}

// The dark comes up only while a hand is pointing into the hole.
DimmerCtrl& BuildDimmer(Stage& stage, std::vector<HandAnchor*> hands)
{
    const Pass pass = stage.NewPass("dimmer", Depth::Dimmer);
    const Sheet sheet = stage.NewSheet(pass, "dimmer").SetVisible(false);
    CanvasGroup& dark = MakeGroup(sheet.node, "dark");
    dark.alpha = 0;
    auto& dimmer = sheet.node.Add<DimmerCtrl>();
    dimmer.m_Canvas = &sheet.canvas;
    dimmer.m_MaskImg = &dark.GetNode().AddChild("hole").Add<Image>();

    dimmer.m_MaskImg->GetNode().AddChild("shade", FillParent).Add<Mesh>(PaintAroundHole);

    // The list of hands moves into the callback, which goes on using the anchors each frame, so
    // they have to live as long as this sheet.
    EveryFrame(sheet.node, [&dimmer, &dark, hands = std::move(hands)] {
        const auto isInHole = [&dimmer](const HandAnchor* hand) {
            return hand->IsPointing() && dimmer.m_MaskImg->GetNode().WorldRect().Contains(hand->Spot());
        };
        const bool wanted = dimmer.m_MaskImg->IsEnabled() && std::ranges::any_of(hands, isInHole);
        // Full dark takes a quarter of a second to come and half that to go. The step is scaled by
        // the frame's time, so the speed does not depend on the frame rate.
        dark.alpha = Clamp01(dark.alpha + (wanted ? 4 : -8) * Time::Delta());
    });
    dimmer.m_Dark = &dark;
    // The visitors get a canvas of their own, so that the dimmer can handle them apart from the
    // rest of the taco screen.
    dimmer.m_LitCanvas = &stage.At("taco-screen/visitors").Add<Canvas>();
    dimmer.m_LitCanvas->sortOrder = 1;
    dimmer.m_LitLayer = pass.layer;
    return dimmer;
}

} // namespace

void BuildPointers(Stage& stage, TutorialManager& director)
{
    SpriteResources::Instance->m_TutoHands = Sprites("tutorials/hand", 2);
    Node& hands = stage.NewSheet(stage.NewPass("hands", Depth::Hands), "lesson-hands").node;
    const Shell& shell = stage.Get<Shell>();
    const UIInventoryManager& inventory = *UIInventoryManager::Instance;
    Button* firstCarne = UICarneManager::Instance->m_ButtonsData[1]->m_Btn;
    Button* closeCarnes = stage.At("carne-list/close").Get<Button>();
    Button* firstRestaurant = PurchaseButton(stage, 0);
    Button* tapper = FreeTacoTapper::Instance->m_FreeTacoTapperScreenCounter->m_Button;

    director.m_Carne_ManoTap = PointAt(hands, "carnes", shell.carnes.button);
    director.m_BuyCarne_ManoTap = PointAt(hands, "first-carne", firstCarne);
    director.m_CloseBtn_ManoTap = PointAt(hands, "close-carnes", closeCarnes);
    director.m_CityBtn_ManoTap = PointAt(hands, "city", shell.city.button);
    // The way to a restaurant begins on the street. From the kitchen, or another screen over the city, the city's tab
    // looks like the screen he is on, so the hand waits until he has closed it.
    director.m_CityBtn_ManoTap->GetNode().GetInParents<HandAnchor>()->isPossible = [] {
        // Other lessons that use this tab are not held back. The lesson is asked at each call, as
        // the answer changes while it runs.
        return !TutorialManager::Instance->m_TUTOMainMecs->LeadsToARestaurant()
            || UIOverlayManager::Instance->M_isNoneState();
    };
    director.m_BuyRest0_ManoTap = PointAt(hands, "first-restaurant", firstRestaurant);
    director.m_BuyRest1_ManoTap = PointAt(hands, "second-restaurant", PurchaseButton(stage, 1));
    // Has to come after the hand of the second restaurant, whose anchor it looks up at once and
    // keeps.
    director.m_Rest0_ManoSwipe = MakeSwipeHand(hands, *director.m_BuyRest1_ManoTap);
    director.m_FreeTacoTapper_ManoTap = PointAt(hands, "tapper", tapper);
    director.m_PinataBtn_ManoTap = PointAt(hands, "pinata", PinataManager::Instance->m_NormalPinataButton);
    director.m_FreeSlotBtn_ManoTap = PointAt(hands, "slot", UIRestaurantEditManager::Instance->m_SlotButtons[0]);
    director.m_SelectIngr_ManoTap = PointAt(hands, "first-item", inventory.m_ItemButtons[0]->m_Btn);
    director.m_InventoryUseIngrBtn_ManoTap = PointAt(hands, "use", inventory.m_ActionBtn);
    director.m_RelicsOpen_ManoTap = PointAt(hands, "relics", shell.kitchenRelics.button);
    director.m_PrestigeBuyBtn_ManoTap = PointAt(hands, "barrel", UIPrestigeManager::Instance->m_BtnPrestigeBarrel);

    // Gathers the anchors made so far, so a hand added below this line would never bring up the
    // dark.
    director.m_DimmerCtrl = &BuildDimmer(stage, hands.GetAll<HandAnchor>());
    // The targets go in following the order of their hands above: carnes, first carne, close,
    // city, first restaurant. Keep the order if one is added.
    for (const Button* button : {shell.carnes.button, firstCarne, closeCarnes, shell.city.button, firstRestaurant})
        director.m_TUTOMainMecs->m_DimmerRectTRef.push_back(&button->GetNode());
    director.m_TUTO_FreeTacoTapper->m_DimmerRectTRef = {&tapper->GetNode()};
}

} // namespace zanto::scene
