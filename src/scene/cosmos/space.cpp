// The tree of planets, with its backdrop and its panels.
#include "scene/cosmos/cosmos.h"

#include "core/shared/signal_manager.h"
#include "core/shared/sprite_resources.h"
#include "progression/planets/camera_key_movement.h"
#include "progression/planets/close_perks_popup.h"
#include "progression/planets/planet_controller.h"
#include "progression/planets/planets.h"
#include "progression/planets/space_manager.h"
#include "scene/kit/balance.h"
#include "scene/kit/behaviours.h"
#include "scene/tutorials/guide_figure.h"

namespace zanto::scene {
namespace {

// Also the base for the zoom slider's height, so a taller panel pushes the slider up with it.
constexpr float PanelHeight = 168;
// The camera's focus lies in the middle of what the panel leaves free.
constexpr float FocusHeight = 58;
constexpr float LinkWidth = 8;
constexpr float DotSpacing = 14;

// The offset is a share of the spacing: at 0.5 the first dot lies 7 from the left edge and the
// next at 21. Going from 0 to 1 moves the row by exactly one spacing, so an offset that wraps
// round gives a steady flow. Dots lie at height 0, which is the middle of a link because its pivot
// is there. An empty rectangle gets no dots.
void PaintDots(Painter& painter, Sprite dot, const Rect& rect, float offset, float size, Color color)
{
    for (float x = rect.min.x + offset * DotSpacing; x < rect.max.x; x += DotSpacing)
        painter.Quad(dot, Rect::Around({x, 0}, {size, size}), color);
}

// A beam of light, drawn from the parent outwards, with sparks running along it.
Material::Shader LivingLink()
{
    // The sprites are looked up once, when the shader is made, and kept by the lambda. The floats
    // are read from the material at each drawing, so changing them there is enough to animate the
    // link.
    return [beam = Sprite("space/link"), dot = Sprite("space/dot")](Painter& painter, const Material& material,
                                                                    const Image&, const Rect& rect) {
        // The first completion sets how much of the length is drawn: at 0.5 a link of 200 shows
        // its first 100. The dots are given the same shortened rectangle, so no spark starts
        // beyond the tip of the beam.
        const Rect drawn{rect.min, rect.At({material.GetFloat("_Completion1"), 1})};
        const float sparks = material.GetFloat("_Completion2");
        painter.Quad(beam, drawn, Palette::Turquoise);
        // Small dim dots and large bright ones have offsets of their own, so the two rows can run
        // at different speeds. The second completion fades both, the small ones staying at 0.6 of
        // the large.
        PaintDots(painter, dot, drawn, material.GetFloat("_Disp2"), 4, Palette::Maize.WithAlpha(sparks * 0.6f));
        PaintDots(painter, dot, drawn, material.GetFloat("_Disp1"), 7, Palette::Cream.WithAlpha(sparks));
    };
}

Material::Shader DormantLink()
{
    // The offset is fixed at 0, so these dots stand still and just their opacity can change.
    return [dot = Sprite("space/dot")](Painter& painter, const Material& material, const Image&, const Rect& rect) {
        PaintDots(painter, dot, rect, 0, 8, Color::Hex(0xb9a4ff, material.GetFloat("_TotalAlpha")));
    };
}

void BuildMaterials(Stage& stage, PlanetController& tree)
{
    // Finished and growing links use the same shader but separate materials. The floats belong to
    // the material, so a link can grow without the finished ones shrinking along with it. The
    // dormant pair below is split for the same reason.
    tree.m_MatActiveLine = &stage.Manager<Material>("active-link", LivingLink());
    tree.m_MatActiveLine->SetFloat("_Completion1", 1);
    tree.m_MatActiveLine->SetFloat("_Completion2", 1);
    // Unlike the active material, this one gets no starting values here; whoever makes a link grow
    // has to set its floats.
    tree.m_MatAppearingLine = &stage.Manager<Material>("growing-link", LivingLink());
    tree.m_MatInactiveLine = &stage.Manager<Material>("dormant-link", DormantLink());
    tree.m_MatInactiveLine->SetFloat("_TotalAlpha", 1);
    tree.m_MatAppearingInactive = &stage.Manager<Material>("appearing-link", DormantLink());
}

// Answers the nebula, which lies behind everything and swallows touches.
Node& BuildBackdrop(Node& backdrop, const Camera& camera)
{
    Image& nebula = MakePicture(backdrop, "nebula", "space/nebula", FillParent);
    nebula.takesTouches = true;
    // The camera's position is divided by the depth, so a larger depth scrolls more slowly. When
    // the camera moves by 900, the nearer stars shift by 1 and the farther ones by 0.375, which
    // gives the sky its depth.
    for (const auto& [sprite, depth] : {std::pair{"cinematic/stars", 2400.0f}, {"space/stars", 900.0f}})
        MakeScrollingTiles(backdrop, "stars", Sprite(sprite), FillParent,
                           [&camera, depth] { return camera.GetNode().Position() / depth; });
    // With no speed and the whole screen as their area, the sparks appear at scattered places and
    // fade in and out where they are.
    MakeParticles(backdrop, "twinkles",
                  {.sprites = {Sprite("kit/spark")},
                   .rate = 3,
                   .life = {1.6f},
                   .size = {6, 12},
                   .speed = {0},
                   .area = Screen::Size(),
                   .fadeIn = 0.5f,
                   .fadeOut = 0.5f,
                   .playsOnCreate = true});
    return nebula.GetNode();
}

Image& MakeLink(Node& links, Vec2 from, Vec2 to)
{
    // The pivot is the middle of the left end, so the link starts at the parent, and both its turn
    // and its growth run outwards from there. From {0, 0} to {0, 100} it is 100 long and turned by
    // 90 degrees.
    Image& link = MakePicture(links, "link", "space/link", {from, {Distance(from, to), LinkWidth}, {}, {0, 0.5f}});
    link.GetNode().SetRotation(std::atan2(to.y - from.y, to.x - from.x) * RadToDeg);
    return link;
}

Planets& MakePlanet(Node& system, int index, Vec2 at)
{
    const float size = index == 0 ? 84 : 64;
    Node& node = system.AddChild(fmt::format("orbit-{}", index), {at});
    auto& planet = node.Add<Planets>();
    planet.m_PlanetIdx = index;
    // The first row of the table is the root of the tree. It is drawn larger, has the flare, and
    // gets no link, so its link pointer must not be used.
    planet.m_IsParent = index == 0;
    if (planet.m_IsParent) {
        planet.m_Flare = &MakeParticles(node, "flare",
                                        {.sprites = {Sprite("cinematic/rays")},
                                         .colors = {Palette::Maize.WithAlpha(0.6f)},
                                         .rate = 0.8f,
                                         .burst = 1,
                                         .life = {3},
                                         .size = {150},
                                         .speed = {0},
                                         .rotation = {0, 360},
                                         .spin = {12},
                                         .endScale = 1.6f,
                                         .fadeIn = 0.3f,
                                         .fadeOut = 0.5f});
    }

    // The group that takes the tap is 8 larger than the picture, which gives a finger a margin of
    // 4 on each side.
    planet.m_Body = &MakeGroup(node, fmt::format("planet-{}", index), {{}, {size + 8, size + 8}});
    Node& body = planet.m_Body->GetNode();
    MakeTappable(body, SFXGroups::None).OnClick([&planet] { planet.SelectMe(); });
    planet.m_Img = &MakePicture(body, "picture", fmt::format("planets/planet-{}", index), {{}, {size, size}});
    // Relies on the perks having been built already, from the same table, because the index is not
    // checked here.
    MakePicture(body, "perk", SpriteResources::Instance->m_PerkSprites[index],
                {{size * 0.36f, -size * 0.34f}, {26, 26}});

    // Hangs from the orbit and not from the body, so hiding or fading the body leaves the
    // selection alone.
    planet.m_Selection = &node.AddChild("selection");
    // The marks lie 9 beyond the edge of the planet: at 51 above and below the root, at 41 for the
    // others. The lower one is flipped to face the planet from its side.
    for (const float side : {1.0f, -1.0f})
        MakePicture(*planet.m_Selection, "mark", "space/selection", {{0, side * (size / 2 + 9)}}).flipY = side < 0;
    Pulse(*planet.m_Selection, 0.08f);
    planet.m_Selection->SetActive(false);

    // Takes the usual burst but sends it all round and without gravity, as nothing falls in space.
    ParticleSettings confetti = ConfettiBurst(46);
    confetti.direction = {0, 360};
    confetti.gravity = {};
    planet.m_Confetti = &MakeParticles(node, "confetti", confetti);
    return planet;
}

void BuildTree(Node& system, PlanetController& tree, CameraKeyMovement& camera)
{
    for (const auto& [figure, at] :
         {std::pair{"taco", Vec2{-330, 130}}, {"chili", {370, 30}}, {"sombrero", {-60, -480}}, {"taco", {90, 600}}})
        MakePicture(system, "constellation", fmt::format("space/constellation-{}", figure), {at});
    // The links get a node of their own, added before the planets. It stays at the system's
    // origin, so the planets' positions can be used for the links unchanged.
    Node& links = system.AddChild("links");

    for (const Table& entry : Balance("perks").Tables("planets")) {
        // The index is the number of planets so far, so the order of the rows decides it. Moving a
        // row changes the planet's picture and perk, and the meaning of "from" in other rows.
        const int index = static_cast<int>(tree.m_AllPlanets.size());
        const Vec2 at = ReadPair(entry, "at", AnyNumber);
        Planets& planet = MakePlanet(system, index, at);
        if (!planet.m_IsParent) {
            // A parent must come from an earlier row: the fourth row, index 3, may name 0, 1 or 2.
            // This keeps the pointer valid and rules out loops.
            Planets& parent = *tree.m_AllPlanets[entry.Int("from", {0, index - 1.0})];
            parent.m_ConnectsTo.push_back(&planet);
            planet.m_PlanetLink = &MakeLink(links, parent.GetNode().Position(), at);
        }
        tree.m_AllPlanets.push_back(&planet);
        // The bounds grow from whatever the camera already holds and never shrink, so they end up
        // containing the centre of every planet.
        camera.m_BotLeft = {std::min(camera.m_BotLeft.x, at.x), std::min(camera.m_BotLeft.y, at.y)};
        camera.m_TopRight = {std::max(camera.m_TopRight.x, at.x), std::max(camera.m_TopRight.y, at.y)};
    }
    tree.m_ParentPlanet = tree.m_AllPlanets.front();
    // A hand goes to each planet that hangs directly from the root, in the order of the root's
    // connections, so the two lists can be walked together.
    for (const Planets* first : tree.m_ParentPlanet->m_ConnectsTo) {
        Node& spot = system.AddChild("hint", {first->GetNode().Position()});
        spot.SetScale({-0.7f, 0.7f}); // from the left, clear of the perk's badge
        tree.m_Manos.push_back(&MakeTapHand(spot, "hand"));
    }
}

void BuildTopBar(Node& interface, PlanetController& tree)
{
    tree.m_GroupTop = &MakeGroup(interface, "top");
    Node& top = tree.m_GroupTop->GetNode();
    Node& purse = MakePicture(top, "seeds", "space/panel", {{84, -36}, {152, 56}, Anchor::TopLeft}).GetNode();
    MakeStrong(purse, "label", {"Label", "cosmic_seeds"}, {{0, 15}, {132, 15}}, 12, Palette::Turquoise);
    tree.m_PlanetSeedCounter = &MakeTitle(purse, "amount", {}, {{0, -4}, {132, 28}}, 21);
    MakeButton(top, "leave",
               {.at = {-70, -36},
                .size = {124, 44},
                .anchor = Anchor::TopRight,
                .look = Look::Violet,
                .label = {"Button", "back_to_earth"},
                .textSize = 16})
        .OnClick([&tree] { tree.LeaveButton(); });
}

// A tap on a magnifier and a notch of the wheel each move the slider by a step; the wheel turned away zooms in.
constexpr float ZoomStep = 0.25f;
// Half of a tap's step, so two notches of the wheel equal one tap on a magnifier.
constexpr float ZoomPerNotch = 0.125f;

// The magnifiers lie beyond the slider's ends, beside it rather than on it: the slider would take their taps.
void BuildZoom(Node& parent, PlanetController& tree, CameraKeyMovement& camera)
{
    // The slider is centred at 260 and runs from 212 to 308. The magnifiers lie 74 from its
    // centre, at 186 and 334, and being 34 high they stay 9 clear of its ends.
    constexpr Vec2 middle{-22, PanelHeight + 92};
    constexpr float length = 96;
    Slider& slider = MakeSlider(parent, "zoom", {middle, {32, length}, Anchor::BottomRight});
    const auto magnifier = [&](const char* name, const char* sprite, float side, float step) {
        Node& node = parent.AddChild(name, {middle + Vec2{0, side * (length / 2 + 26)}, {34, 34}, Anchor::BottomRight});
        MakePicture(node, "picture", sprite, {{}, {22, 22}});
        // The step is copied into the handler because it is a parameter of this helper and is gone
        // after the call.
        MakeTappable(node).OnClick([&camera, step] { camera.StepZoom(step); });
    };
    magnifier("zoom-out", "space/zoom-out", 1, ZoomStep);
    magnifier("zoom-in", "space/zoom-in", -1, -ZoomStep);
    slider.pressed.Add(&camera, [&camera] { camera.ChangeZoom(); });
    // The new value is ignored, as the camera has the slider itself through m_Slider. That pointer
    // is set below, before a player can touch the slider.
    slider.changed.Add(&camera, [&camera](float) { camera.ChangeZoom(); });
    slider.released.Add(&camera, [&camera] { camera.StopZoom(); });
    tree.m_ZoomSlider = camera.m_Slider = &slider;
}

void BuildPerkPanel(Node& parent, PlanetController& tree)
{
    Image& face =
        MakePicture(parent, "perk", "space/panel", {{0, 6 + PanelHeight / 2}, {308, PanelHeight}, Anchor::Bottom});
    // Keeps a tap on the panel from reaching the planets behind it.
    face.takesTouches = true;
    Node& panel = face.GetNode();
    tree.m_PerkIcon = &MakePicture(panel, "icon", "space/perk-mystery", {{46, -56}, {}, Anchor::TopLeft});

    // The texts for a perk on sale and for an owned one share these places, so the tree must show
    // one set at a time. The same goes for the owned mark and the purchase button at the foot,
    // which share a centre.
    const Place title{{37, -24}, {208, 26}, Anchor::Top};
    const Place description{{37, -72}, {208, 68}, Anchor::Top};
    tree.m_TextPerkForSaleTitle = &MakeTitle(panel, "title", {}, title, 19, Palette::Cream, Align::Left);
    tree.m_TextPerkPurchasedTitle = &MakeTitle(panel, "owned-title", {}, title, 19, Palette::Maize, Align::Left);
    tree.m_TextPerkForSaleDesc = &MakeText(panel, "description", {}, description, 14, Palette::Cream, Align::Left);
    tree.m_TextPerkPurchasedDesc =
        &MakeText(panel, "owned-description", {}, description, 14, Palette::Cream, Align::Left);

    tree.m_TextOwned = &MakeTitle(panel, "owned", {}, {{0, 38}, {200, 26}, Anchor::Bottom}, 17, Palette::Turquoise);
    const KitButton buy = MakeButton(panel, "buy", {.at = {0, 38}, .size = {220, 44}, .anchor = Anchor::Bottom});
    MakeTitle(buy.node, "label", {"Button", "awaken"}, {{-48, 2}, {104, 30}}, 18);
    tree.m_TextBtnPurchaseCost = &MakeTitle(buy.node, "cost", {}, {{54, 2}, {92, 30}}, 18, Palette::Maize);
    tree.m_ButtonPurchasePerk = &buy.button;
    buy.OnClick([&tree] { tree.TryBuy(); });
    GreyWhenLocked(buy.button, Look::Go);
}

ClosePerksPopup& BuildLeaveQuestion(Stage& stage)
{
    const Popup popup = MakePopup(stage, "leave-space", {.size = PopUpSize::px480, .title = {"Label", "new_run"}});
    MakePicture(popup.node, "taco", "cinematic/taco", {{0, -66}, {84, 68}, Anchor::Top});
    MakeText(popup.node, "question", {"EventPopups", "ritual_finish_pop"}, {{0, -8}, {236, 84}}, 16);
    // Makes a handler for either answer. The inner lambda copies the flag, since the parameter is
    // gone once the handler has been returned.
    const auto answer = [](bool leave) {
        return [leave] { SignalManager::EmmiSignal_Bool(eSignalTag::Btn_DoSpaceReset, leave); };
    };
    // Going back sends false and continuing sends true. Both speak through the signal and not
    // through the pop-up, which is why the question can be attached last.
    MakeAnswers(popup.node, answer(false), "continue", {"Button", "continue"}).OnClick(answer(true));
    return MakeQuestion<ClosePerksPopup>(stage, popup);
}

} // namespace

void BuildSpace(Stage& stage)
{
    // Three passes at neighbouring depths keep the order fixed: backdrop, tree, interface. The
    // tree has a camera of its own, so moving or zooming it leaves the other two where they are.
    const Pass far = stage.NewPass("space-backdrop", Depth::Space);
    const Pass middle = stage.NewPass("space-tree", Depth::Space + 1);
    const Pass near = stage.NewPass("space-interface", Depth::Space + 2);
    stage.Manager<SpaceManager>("space-visits");

    auto& camera = stage.Manager<CameraKeyMovement>("space-camera");
    camera.m_Cam = &middle.camera;
    camera.m_StillCams = {&far.camera, &near.camera};
    camera.m_TowardsSpeed = 1.6f;
    // The cameras start switched off, so the space stays unseen until something enables them.
    camera.EnableCameras(false);

    auto& tree = stage.Manager<PlanetController>("planets");
    tree.m_CamKeyMovement = &camera;
    tree.m_FadeBlackSpeed = 1;
    tree.m_FadeBlackSpeedFast = 4;
    tree.m_FadePurpleSpeed = 0.7f;
    tree.m_FadePurpleSpeedFast = 3;
    tree.m_ZoomSpeed = 0.4f;
    tree.m_ZoomSpeedFast = 1.25f;
    tree.m_Speed1 = 1.6f;
    tree.m_Speed2 = 0.7f;
    tree.m_AppearLineSpeed = 1.1f;
    tree.m_AppearInactiveLineSpeed = 2.5f;
    BuildMaterials(stage, tree);

    // The backdrop swallows touches even while the rest takes none.
    Node& nebula = BuildBackdrop(stage.NewSheet(far, "space-backdrop").node, middle.camera);
    Node& space = stage.Root().AddChild("space", FillParent);
    // The wheel zooms wherever it turns over the screen, as it moves the city strip.
    const auto zoom = [&camera](float notches) { camera.StepZoom(-notches * ZoomPerNotch); };
    // The nebula is on a sheet of its own, outside this node, so the wheel has to be attached to
    // both. Each gets its own copy of the handler.
    TakeWheel(space, zoom);
    TakeWheel(nebula, zoom);
    // Governs the touches of what lies under the space node, the planets and the interface. The
    // nebula is outside it and goes on taking touches when this is switched off.
    tree.m_PerkRaycaster = &space.Add<Raycaster>();
    Node& system = space.AddChild("system", {{0, FocusHeight}});
    // Puts the planets on the middle layer while the interface below goes on the near one. Both
    // hang from the same node, so it is the canvas that decides which camera shows them.
    system.Add<Canvas>(middle.layer);
    BuildTree(system, tree, camera);

    Node& interface = space.AddChild("interface", FillParent);
    tree.m_PerkCanvas = &interface.Add<Canvas>(near.layer);
    BuildTopBar(interface, tree);
    tree.m_GroupBottom = &MakeGroup(interface, "bottom");
    BuildZoom(tree.m_GroupBottom->GetNode(), tree, camera);
    BuildPerkPanel(tree.m_GroupBottom->GetNode(), tree);
    // The two covers come after the bars and panels so as to lie over them. Black starts opaque,
    // ready to be faded away on arrival, and purple starts clear, to be faded in.
    tree.m_ImgFadeFromBlack = &MakeSolid(interface, "black", Color::Black());
    tree.m_ImgFadeToPurple = &MakeSolid(interface, "purple", Color::Clear());
    tree.m_ClosePerksPopup = &BuildLeaveQuestion(stage);
}

} // namespace zanto::scene
