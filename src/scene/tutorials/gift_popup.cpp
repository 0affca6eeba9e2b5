// The gift box that some restaurants come with.
#include "scene/tutorials/lesson_screens.h"

#include "core/shared/sprite_resources.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"
#include "tutorials/gift/city_gift.h"
#include "tutorials/gift/city_gift_popup.h"
#include "tutorials/gift/map_to_xibalba.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::scene {
namespace {

// Box and lid are siblings with an Animator each. Both Open clips last 1 second, so started
// together they stay in step: the lid dips by 8 at 0.1, just as the box is squashed to 0.8 of its
// height.
void BuildBox(Node& place, CityGift& gift)
{
    Node& bottom = place.AddChild("box");
    gift.m_BottomPart = &MakePicture(bottom, "picture", "tutorials/box");
    gift.m_BotAnim = &bottom.Add<Animator>();
    // A single key at 0 is a pose, not a movement. Idle puts back what Open leaves behind, a box
    // of scale 0 at -50.
    gift.m_BotAnim->AddClip("GiftboxBottom_Idle", 0.1f).Squash(bottom, {{0, {1, 1}}}).MoveY(bottom, {{0, 0}});
    gift.m_BotAnim->AddClip("GiftboxBottom_Open", 1)
        .Squash(bottom,
                {{0, {1, 1}}, {0.1f, {1.18f, 0.8f}}, {0.25f, {0.92f, 1.1f}}, {0.45f, {1, 1}}, {0.8f, {0, 0}, Ease::In}})
        .MoveY(bottom, {{0.45f, 0}, {0.8f, -50, Ease::In}});

    Node& top = place.AddChild("lid");
    gift.m_TopPart = &MakePicture(top, "picture", "tutorials/lid");
    gift.m_TopAnim = &top.Add<Animator>();
    // The lid's Idle likewise undoes all three tracks of its Open: place, turn and size. A track
    // added to one needs a key in the other.
    gift.m_TopAnim->AddClip("GiftboxTop_Idle", 0.1f).Move(top, {{0, {}}}).Rotate(top, {{0, 0}}).Scale(top, {{0, 1}});
    gift.m_TopAnim->AddClip("GiftboxTop_Open", 1)
        .Move(top, {{0, {}}, {0.1f, {0, -8}}, {0.7f, {70, 110}, Ease::Out}})
        .Rotate(top, {{0.1f, 0}, {0.7f, -70}})
        .Scale(top, {{0.4f, 1}, {0.7f, 0, Ease::In}});
    // The animation sits on the box but lists both pictures, so that the lid appears with it.
    gift.m_GiftAppearAnim = &AddPopIn(bottom, {gift.m_BottomPart, gift.m_TopPart});
}

void BuildPrize(Node& place, CityGift& gift)
{
    Node& holder = place.AddChild("prize");
    Bob(holder);
    gift.m_PrizeImage = &MakePicture(holder, "picture", "tutorials/prize-0");
    gift.m_PrizeAppearAnim = &AddPopIn(holder, {gift.m_PrizeImage});
    gift.m_GiftOpenParticles = &MakeParticles(place, "confetti", ConfettiBurst());
    gift.m_PrizeParticles = &MakeParticles(place, "sparkles",
                                           {.sprites = {Sprite("kit/spark")},
                                            .colors = {Palette::Maize, Palette::Orange, Palette::Turquoise},
                                            .rate = 7,
                                            .size = {8, 16},
                                            .speed = {10},
                                            .area = {170, 120},
                                            .fadeIn = 0.3f});
    // The count is the last index plus one, so with an index of 5 it would load 6 pictures. It
    // holds while resetritual is the last GiftType; a type added after it would have no picture.
    SpriteResources::Instance->m_CityGifts = Sprites("tutorials/prize", Index(GiftType::resetritual) + 1);
}

MapToXibalba& BuildMap(Node& place, CityGift& gift)
{
    auto& map = place.Add<MapToXibalba>();
    map.m_MapBG = gift.m_MapBG = &MakePicture(place, "map", "tutorials/map");
    for (const Sprite& sprite : Sprites("tutorials/map-piece", 3)) {
        Image& piece = MakePicture(place, "piece", sprite);
        // Both lists grow together, so entry i of each belongs to the same piece.
        gift.m_MapPieces.push_back(&piece);
        gift.m_MapPiecesAppearAnim.push_back(&AddPopIn(piece.GetNode(), {&piece}));
    }
    map.m_MapPieces = gift.m_MapPieces;
    return map;
}

} // namespace

void BuildGiftPopup(Stage& stage)
{
    const Popup frame = MakePopup(stage, "gift", {.size = PopUpSize::px540, .title = {"TutorialPopups", "title"}});
    auto& popup = frame.node.Add<CityGiftPopup>();
    popup.m_CityGiftCanvas = &frame.canvas;
    popup.m_Raycaster = &frame.raycaster;
    // BuildAboutToSpeak looks this pointer up each frame and copes with null, so the talks may be
    // built before or after the gift.
    PopUpManager::Instance->m_CityGiftPP = &popup;

    Node& place = frame.node.AddChild("place", {{0, 44}});
    Image& rays = MakeRays(place, "rays", Palette::Maize, {{}, {190, 190}});
    auto& gift = place.Add<CityGift>();
    BuildBox(place, gift);
    BuildPrize(place, gift);
    popup.m_CityGift = &gift;
    popup.m_MapToXibalba = &BuildMap(place, gift);

    // The rays take the prize's alpha and vanish when its picture is disabled. BuildPrize must
    // have run, as m_PrizeImage is dereferenced here, once.
    EveryFrame(place, [&rays, &prize = *gift.m_PrizeImage] { rays.SetAlpha(prize.IsEnabled() ? prize.color.a : 0); });

    popup.m_Txt_Description = &MakeStrong(frame.node, "description", {}, {{0, -52}, {240, 46}}, 21, Palette::Rosa);
    const KitButton next =
        MakeButton(frame.node, "next", {.at = {0, -104}, .size = {150, 44}, .labelled = true, .textSize = 19});
    next.OnClick([&popup] { popup.NextButtonCLick(); });
    popup.m_NextBtn = &next.button;
    popup.m_Txt_NextBtn = next.label;
}

} // namespace zanto::scene
