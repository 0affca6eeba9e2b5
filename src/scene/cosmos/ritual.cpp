// The ritual's overlay, and the questions before a reset.
#include "scene/cosmos/cosmos.h"

#include "core/shared/signal_manager.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/planets/space_manager.h"
#include "progression/ritual/reset_confirm_popup.h"
#include "progression/ritual/reset_ritual_popup.h"
#include "progression/ritual/ui_reset_manager.h"
#include "scene/kit/behaviours.h"

namespace zanto::scene {
namespace {

// A heading over a dark inset; answers the inset, for the figures.
Node& MakeFigureBox(Node& parent, std::string name, const Caption& heading, const Place& place)
{
    Node& box = MakeSurface(parent, std::move(name), Surface::Dark, place).GetNode();
    // The heading is centred 10 above the inset's upper edge and 18 high, so it reaches from 1 to
    // 19 above the box. A caller has to leave that strip free.
    MakeStrong(box, "heading", heading, {{0, 10}, {place.size.x, 18}, Anchor::Top}, 13, Palette::Cinnamon);
    return box;
}

ResetConfirmPopup& BuildConfirmation(Stage& stage)
{
    const Popup popup =
        MakePopup(stage, "ritual-confirm", {.size = PopUpSize::px540, .title = {"Label", "are_you_ready"}});
    MakeRays(popup.node, "rays", Palette::Turquoise.WithAlpha(0.5f), {{0, -72}, {130, 130}, Anchor::Top});
    Bob(MakePicture(popup.node, "jade", "cinematic/jade-0", {{0, -72}, {84, 84}, Anchor::Top}).GetNode());
    MakeText(popup.node, "question", {"EventPopups", "ritual_confirm_pop"}, {{0, -20}, {236, 108}}, 15);
    auto& question = MakeQuestion<ResetConfirmPopup>(stage, popup);
    // Both answers hold the question by reference, so it has to exist before the buttons and live
    // as long as they do.
    MakeAnswers(popup.node, [&question] { question.ForceQuit(); }, "accept", {"Button", "do_it"}).OnClick([&question] {
        question.Accept();
    });
    return question;
}

// Takes the confirmation because its start button leads there, so the confirmation has to be built
// first.
ResetRitualPopup& BuildBriefRitual(Stage& stage, ResetConfirmPopup& confirmation)
{
    const Popup popup =
        MakePopup(stage, "ritual-brief", {.size = PopUpSize::px630, .title = {"Label", "cosmic_ritual"}});
    auto& question = MakeQuestion<ResetRitualPopup>(stage, popup);
    Bob(MakePicture(popup.node, "seed", "temple/seed", {{0, -72}, {}, Anchor::Top}).GetNode());
    MakeText(popup.node, "info", {"EventPopups", "ritual_base_pop"}, {{0, 20}, {236, 84}}, 15);
    // Answers the empty title inside the box rather than the box, ready to be stored for later
    // filling. At -61 and 61 the boxes, 114 wide, span -118 to -4 and 4 to 118, leaving a gap of
    // 8.
    const auto figure = [&](std::string name, const Caption& heading, float x) {
        Node& box = MakeFigureBox(popup.node, std::move(name), heading, {{x, 104}, {114, 40}, Anchor::Bottom});
        return &MakeTitle(box, "amount", {}, {{}, {104, 32}}, 18);
    };
    question.m_TacoAmount = figure("sacrifice", {"Label", "sacrifice"}, -61);
    question.m_SeedAmount = figure("seeds", {"Label", "cosmic_seeds"}, 61);
    const KitButton start = MakeAnswers(
        popup.node, [&question] { question.ForceQuit(); }, "start");
    // This pop-up starts closing before the confirmation is displayed. The flag tells the two ways
    // in apart: true from here, false from the start button on the altar's overlay.
    CaptionInTwoLines(start, {"Button", "start"}, {"Button", "ritual"}).OnClick([&question, &confirmation] {
        question.ClosingPopupProcedure();
        confirmation.DisplayResetConfirmPopup(true);
    });
    return question;
}

// Shared by the button at the altar and the one in the perk list. It sends a signal instead of
// calling the tree of planets, so neither button needs a pointer to it.
void VisitPlanets()
{
    SignalManager::EmmiSignal_Bool(eSignalTag::Btn_ShowSpace, true);
}

void BuildAltar(Node& parent, UIResetManager& ritual)
{
    // With its pivot in the middle of its upper edge, the altar hangs down from the top of the
    // content whatever the picture's height.
    Node& altar = MakePicture(parent, "altar", "temple/altar", {.anchor = Anchor::Top, .pivot = {0.5f, 1}}).GetNode();
    MakeParticles(altar, "motes",
                  {.sprites = {Sprite("kit/spark")},
                   .colors = {Palette::Turquoise, Palette::Cream},
                   .rate = 6,
                   .life = {1.6f},
                   .size = {5, 11},
                   .speed = {25, 50},
                   .direction = {75, 105},
                   .area = {80, 10},
                   .fadeIn = 0.2f,
                   .playsOnCreate = true},
                  {0, -16});
    Bob(MakePicture(altar, "seed", "temple/seed", {{0, 29}}).GetNode(), 4, 2.2f);
    // The two flames stand at mirrored places and enter the list left first, then right.
    for (const float x : {-110.0f, 110.0f})
        ritual.m_FireAnims.push_back(&MakeFlame(altar, "fire", {x, -44}));

    const KitButton visit = MakeButton(altar, "visit-planets",
                                       {.at = {-30, -28},
                                        .size = {44, 44},
                                        .anchor = Anchor::TopRight,
                                        .look = Look::Turquoise,
                                        .icon = InlineIcon(InlineGraphID::PERK)});
    visit.OnClick(VisitPlanets);
    ShowWhen(visit.node, &UIResetManager::OffersThePlanets);
}

void AddVisitToPerkList(Node& card)
{
    const KitButton visit = MakeButton(card, "visit-planets",
                                       {.at = {0, 33},
                                        .size = {200, 42},
                                        .anchor = Anchor::Bottom,
                                        .look = Look::Turquoise,
                                        .icon = InlineIcon(InlineGraphID::PERK),
                                        .label = {"Button", "visit_planets"}});
    visit.OnClick(VisitPlanets);
    // The manager's instance is fetched when the condition runs, not when the button is built, so
    // the lambda keeps no pointer to it.
    ShowWhen(visit.node, [] { return UIInventoryManager::Instance->OffersThePlanets(); });
}

} // namespace

void BuildRitual(Stage& stage)
{
    const Overlay overlay =
        MakeOverlay(stage, "ritual", {.id = OverlayID::Reset, .title = {"Label", "cosmic_ritual"}, .belt = true});
    auto& ritual = stage.Manager<UIResetManager>("ritual");
    ritual.m_ResetRitualCanvas = &overlay.sheet.canvas;
    ritual.m_Raycaster = &overlay.sheet.raycaster;

    // The offering card takes the lower 172 of the 334, being centred at 86, which leaves 162
    // above it for the altar.
    Node& content = overlay.body.AddChild("content", {{}, {296, 334}});
    BuildAltar(content, ritual);
    Node& card = MakeSurface(content, "offering", Surface::Card, {{0, 86}, {296, 172}, Anchor::Bottom}).GetNode();
    MakeText(card, "info", {"EventPopups", "ritual_base_pop"}, {{0, -28}, {272, 42}, Anchor::Top}, 13);

    // The boxes are 120 wide at -76 and 76, so they span -136 to -16 and 16 to 136. The arrow, 24
    // wide, fits into the 32 between them. Inside this box two figures of 54 stand side by side,
    // at -28 and 28.
    Node& given = MakeFigureBox(card, "sacrifice", {"Label", "sacrifice"}, {{-76, 86}, {120, 36}, Anchor::Bottom});
    ritual.m_TacoAmount = &MakeTitle(given, "restaurants", {}, {{-28, 0}, {54, 30}}, 17);
    ritual.m_Sacrificed = &MakeTitle(given, "recipes", {}, {{28, 0}, {54, 30}}, 17);
    MakePicture(card, "arrow", "icons/arrow-right", {{0, 86}, {24, 24}, Anchor::Bottom});
    Node& gained = MakeFigureBox(card, "seeds", {"Label", "cosmic_seeds"}, {{76, 86}, {120, 36}, Anchor::Bottom});
    ritual.m_SeedAmount = &MakeTitle(gained, "amount", {}, {{}, {110, 30}}, 20, Palette::Maize);

    // One confirmation serves both ways of starting the ritual, this overlay's button and the
    // brief pop-up's, which is why it is built before either.
    ResetConfirmPopup& confirmation = BuildConfirmation(stage);
    const KitButton start =
        MakeButton(card, "start-ritual", {.at = {0, 37}, .size = {170, 48}, .anchor = Anchor::Bottom});
    CaptionInTwoLines(start, {"Button", "start"}, {"Button", "ritual"}).OnClick([&confirmation] {
        confirmation.DisplayResetConfirmPopup(false);
    });
    SpaceManager::Instance()->m_ResetRitualPopup = &BuildBriefRitual(stage, confirmation);
    // The page is looked up at once, not put off, so it must already be on the stage when the
    // ritual is built.
    AddVisitToPerkList(stage.At("page/details"));
}

// Builds the pair of buttons at a pop-up's foot. The action for going back is handed in, but the
// right-hand button is returned without one, so a caller must add it with OnClick or the button
// does nothing. The caption may be left out by a caller that sets its own, as the brief ritual
// does with two lines.
KitButton MakeAnswers(Node& popup, std::function<void()> back, std::string name, const Caption& caption)
{
    constexpr Vec2 Size{114, 44};
    MakeButton(
        popup, "back",
        {.at = {-61, 48}, .size = Size, .anchor = Anchor::Bottom, .look = Look::Violet, .label = {"Button", "back"}})
        .OnClick(std::move(back))
        .button.isWayOut = true;
    return MakeButton(popup, std::move(name),
                      {.at = {61, 48}, .size = Size, .anchor = Anchor::Bottom, .label = caption});
}

ImageAnim& MakeFlame(Node& parent, std::string name, Vec2 at)
{
    const auto frames = Sprites("temple/fire", 6);
    // The pivot lies just above the picture's lower edge, so the given point marks the foot of the
    // flame and the fire rises from it.
    Image& image = MakePicture(parent, std::move(name), frames[0], {.at = at, .pivot = {0.5f, 0.04f}});
    // The order of the animations matters to whoever picks one by index: 0 is the first frame
    // standing still, 1 is the burning loop. Six frames of 0.09 seconds make a round of 0.54
    // seconds.
    return AddFlipbook(image,
                       {ImageAnim::Frames({frames[0]}, 0), ImageAnim::Frames(frames, 0.09f, ImageAnim::Endless)});
}

} // namespace zanto::scene
