// The street's life: three crowds with their flag pedestals, the speech globe, and the people's animations.
#include "scene/city/city.h"

#include "economy/city/block_position_set.h"
#include "economy/crowd/barrel_balloon.h"
#include "economy/crowd/barrel_manager.h"
#include "economy/crowd/barrel_object.h"
#include "economy/crowd/crowd_get_sprite.h"
#include "economy/crowd/crowd_globe_text.h"
#include "economy/crowd/crowd_instantiator.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/crowd/crowd_people.h"
#include "economy/crowd/crowd_people_animation.h"
#include "economy/crowd/ui_crowd_helpers.h"
#include "engine/engine.h"
#include "scene/kit/balance.h"
#include "ui/worlds/ui_display_controller.h"

#include <set>

namespace zanto::scene {
namespace {

constexpr int Townsfolk = 30;
constexpr int Mascots = 8;
constexpr float PanelWidth = 250;
constexpr float BackRow = -8;
constexpr float FrontRow = -27;
constexpr int SpecialPeople = 14;
constexpr int GlobeLooks = 4;

// Turns one table of the balance into an animation that keeps the table's name.
AnimationID ReadAnimation(const Table& animations, const std::string& name)
{
    const Table table = animations.Sub(name);
    const std::vector<std::string> frames = table.Texts("frames");
    if (frames.empty())
        table.Reject("frames", "is empty");
    // The number of frames is passed as the number of durations wanted, since the loop below pairs
    // them by index: two frames need two values in seconds.
    const std::vector<float> seconds = table.Floats("seconds", static_cast<int>(frames.size()), Positive);
    AnimationID animation{name, {}};
    for (std::size_t i = 0; i < frames.size(); ++i)
        animation.m_Frames.push_back({frames[i], seconds[i]});
    return animation;
}

// Every frame of every animation that each kind of person can play.
std::vector<Sprite> CastSprites()
{
    // Makes the name prefixes of one kind of person, from first onwards: first 1 and count 30 give
    // the prefixes for 1 to 30. Townsfolk and characters count from 1, mascots and chefs from 0.
    const auto numbered = [](std::string (*prefix)(int), int first, int count) {
        std::vector<std::string> prefixes;
        for (int i = 0; i < count; ++i)
            prefixes.push_back(prefix(first + i));
        return prefixes;
    };
    const auto townsfolk = numbered(CrowdGetSprite::NormalPrefix, 1, Townsfolk);
    const auto characters = numbered(CrowdGetSprite::SpecialPrefix, 1, SpecialPeople);
    const auto mascots = numbered(CrowdGetSprite::RelicPrefix, 0, Mascots);
    const auto chefs = numbered(CrowdGetSprite::ChefPrefix, 0, TacoBase::RESTSIZE);
    // Each row joins the prefixes of one kind to the animations it plays. The character numbered
    // SpecialPeople + 1, here 15, has a row to itself because its animations differ from those of
    // the other 14.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cast[]{
        {townsfolk,
         {"Idle", "Blink", "Walk", "Eating", "Speaking", "Protesting", "Special", "TacoEating", "PopupNormal"}},
        {characters, {"Idle", "Blink", "Walk", "Eating", "Speaking", "RelicSpecial", "TacoEating", "PopupNormal"}},
        {mascots, {"Idle", "Blink", "Walk", "Eating", "Speaking", "RelicSpecial", "PopupBotarga"}},
        {{CrowdGetSprite::SpecialPrefix(SpecialPeople + 1)},
         {"TacoEating", "GuideTuto0", "GuideTuto1", "GuideEclipse"}},
        {chefs,
         {"ChefIdle", "ChefTakeOutSpatula", "ChefFlipping", "ChefPutDownSpatula", "ChefBeginWrap", "ChefWrapping",
          "ChefEndWrap", "ChefServeTaco"}},
        {{"Rest_Person_"}, {"RestIdle", "RestEating"}}};

    std::vector<Sprite> sprites;
    for (const auto& [prefixes, animations] : cast) {
        // Animations may share frames, and the set keeps each name once, so that no sprite is
        // listed twice for a person.
        std::set<std::string> frames;
        for (const std::string& animation : animations) {
            for (const std::string& frame : Balance("people").Sub(animation).Texts("frames"))
                frames.insert(frame);
        }
        for (const std::string& prefix : prefixes) {
            // The sprite's name is the prefix followed directly by the frame's name, so a prefix
            // must bring its own separator, as Rest_Person_ does.
            for (const std::string& frame : frames)
                sprites.emplace_back(fmt::format("people/{}{}", prefix, frame));
        }
    }
    return sprites;
}

void BuildRegistries(Stage& stage)
{
    stage.Manager<CrowdGetSprite>("people-sprites").m_SpriteArray = CastSprites();
    auto& animations = stage.Manager<CrowdPeopleAnimation>("people-animations").m_AnimationArray;
    const Table table = Balance("people");
    // Every table in the balance becomes an animation without a change here. Its sprites, however,
    // are listed only if CastSprites names the animation for some kind of person.
    for (const std::string& name : table.Keys())
        animations.push_back(ReadAnimation(table, name));
    const AnimationID trick = ReadAnimation(table, "RelicSpecial");
    // Each of the characters 1 to 14 gets the frames of RelicSpecial a second time, under a name
    // made of its own prefix and Special.
    for (int id = 1; id <= SpecialPeople; ++id)
        animations.push_back({CrowdGetSprite::SpecialPrefix(id) + "Special", trick.m_Frames});
}

BarrelObject& BuildPedestal(Node& panel)
{
    Node& node = panel.AddChild("pedestal", {.at = {119, -6}});
    auto& pedestal = node.Add<BarrelObject>();
    pedestal.rt_FlagPedestal = &node;
    pedestal.i_Flagpole = &MakePicture(node, "pole", "city/flagpole", {.pivot = {0.5f, 0}});

    auto& arms = node.Add<BlockPositionSetVert>();
    // The layout is set before the loop below asks for the arms, so that AddBlock can go by it.
    arms.m_Prefix = "flag-";
    arms.m_XVal = -16;
    arms.m_InitPos = 147;
    arms.m_Distance = -36;
    // The pivot is the middle of the top edge. The waving flag and the falling one, twice as high,
    // thus hang from the same point, and the swing turns about it.
    constexpr Vec2 hanging{0.5f, 1};
    // The loop follows the size of m_Flags, so each place gets an arm and none stays empty.
    for (int slot = 0; slot < std::ssize(pedestal.m_Flags); ++slot) {
        Node& arm = arms.AddBlock();
        auto& flag = arm.Add<BarrelBalloon>();
        flag.i_Flag = &arm.AddChild("waving", {.size = {24, 32}, .pivot = hanging}).Add<Image>();
        flag.i_FlagDown = &arm.AddChild("falling", {.size = {40, 64}, .pivot = hanging}).Add<Image>();
        flag.i_Arm = &MakePicture(arm, "arm", "city/flag-arm");
        flag.m_FlagAnimationSpeed = 0.15f;
        flag.m_FlagOffAnimationSpeed = 0.09f;
        // Comes after the images and speeds are set, so that the flag starts up with all its parts
        // in place.
        flag.Startup();
        // The timing differs by slot, 1.5, 1.75, 2 and so on, so that the flags of one pole don't
        // swing in step.
        Sway(flag.i_Flag->GetNode(), 7, 1.5f + 0.25f * static_cast<float>(slot));
        pedestal.m_Flags[slot] = &flag;
    }
    return pedestal;
}

// The node itself stays at height 0; the row's height goes into m_BaseHeight, so whoever needs it
// must read it there and not from the position.
Node& MakeMarker(Node& panel, std::string name, float x, float height)
{
    Node& marker = panel.AddChild(std::move(name), {.at = {x, 0}});
    marker.Add<UICrowdHelpers>().m_BaseHeight = height;
    return marker;
}

CrowdInstantiator& BuildPeople(Node& panel, const Table& balance)
{
    auto& crowd = panel.Add<CrowdInstantiator>();
    crowd.parentRect = &panel;
    // The two markers give opposite corners of the space for people: the left edge at -125 with
    // the front row at -27, and the right edge at 125 with the back row at -8.
    crowd.helper_OLL = &MakeMarker(panel, "front-row", -PanelWidth / 2, FrontRow);
    crowd.helper_OUR = &MakeMarker(panel, "back-row", PanelWidth / 2, BackRow);
    crowd.percentPerLevel_normal = balance.Float("fill_per_level");
    crowd.percentPerLevel_special = balance.Float("specials_per_level", {1, 100});
    crowd.percentageCeiling_special = balance.Float("most_specials");
    // The number of people is read once, in the loop's first part, and must lie between 11 and 40.
    // All of them are made here, each with an image but no sprite yet.
    for (int i = 0, people = balance.Int("people", {11, 40}); i < people; ++i) {
        // With the pivot at the feet, a person stays on the ground when frames differ in height.
        Node& node = panel.AddChild(fmt::format("person-{}", i), {.pivot = {0.5f, 0}});
        auto& person = node.Add<CrowdPeople>();
        person.spriteImage = &node.Add<Image>();
        crowd.crowd.push_back(&person);
    }
    return crowd;
}

CrowdGlobeText& BuildGlobe(Node& layer, const Table& balance)
{
    Node& node = layer.AddChild("globe");
    auto& globe = node.Add<CrowdGlobeText>();
    // The body floats clear of the cook's window, and a long pointer reaches down to the speaker.
    Node& body = node.AddChild("body", {.at = {0, 33}, .pivot = {0.5f, 0}});
    globe.m_GlobeBody = &body.Add<Image>();
    // Hangs by its top from the body's lower edge and overlaps it by 3.1, so that no gap shows.
    // With the body at 33, the tip ends at 33 + 3.1 - 60 = -23.9, below the globe's own origin.
    globe.m_GlobePointer = &body.AddChild("pointer", {{0, 3.1f}, {8, 60}, Anchor::Bottom, {0.5f, 1}}).Add<Image>();
    globe.m_GlobeText = &MakeStrong(body, "phrase", {}, {}, 14);
    // A phrase stays on one line, however long it is.
    globe.m_GlobeText->style.wrap = false;
    globe.m_TextBoxOffset = {10, 0};
    // A look is one index into bodies, pointers and colours alike, so a further look needs an
    // entry in each of the three.
    globe.spritesBody = Sprites("city/globe", GlobeLooks);
    globe.spritesPointer = Sprites("city/pointer", GlobeLooks);
    globe.m_Colors = {Palette::Plum, Color::Hex(0x8a4526), Color::Hex(0x0f6a6e), Color::Hex(0xa82552)};
    globe.TTL = balance.Float("phrase_seconds", Positive);
    globe.globeTimeToAppear = balance.Float("globe_seconds", Positive);
    globe.minMaxTimePerCharacter = ReadPair(balance, "seconds_per_letter", Positive);
    return globe;
}

} // namespace

void BuildCrowd(Stage& stage, const Street& street)
{
    BuildRegistries(stage);
    const Table balance = Balance("city").Sub("crowd");
    auto& crowds = stage.Manager<CrowdManager>("crowds");
    auto& pedestals = stage.Manager<BarrelManager>("pedestals");
    crowds.m_SliderGoal = &street.snap;
    // BuildBlocks must have filled this list by now, since the crowds are given it as it stands.
    crowds.m_CityRects = UIDisplayController::Instance->m_CityBlocks;
    crowds.m_MessageInterval = ReadPair(balance, "seconds_between_phrases", Positive);

    // The panels belong to no particular restaurant: there are PanelCount for the whole street.
    // Pedestals and crowds share the index i, so entry i of either manager means the same panel.
    for (int i = 0; i < CrowdManager::PanelCount; ++i) {
        Node& panel = street.crowds.AddChild(fmt::format("crowd-{}", i), {.size = {PanelWidth, 0}});
        pedestals.m_Barrels[i] = &BuildPedestal(panel);
        pedestals.m_CrowdCanvas.push_back(&panel);
        crowds.m_CrowdCanvases[i] = &panel;
        crowds.m_CrowdPanels[i] = &BuildPeople(panel, balance);
    }

    // Added after the panels, so the speech comes in front of the people.
    crowds.m_MessageCanvas = &street.crowds.AddChild("speech");
    crowds.cgt_Ref = &BuildGlobe(*crowds.m_MessageCanvas, balance);
    // One globe serves all panels. It is made after them, which is why they get it in a second
    // loop.
    for (CrowdInstantiator* panel : crowds.m_CrowdPanels)
        panel->cgt_Ref = crowds.cgt_Ref;
}

} // namespace zanto::scene
