// The guide's talks: their pages, and his perch behind the frame.
#include "scene/tutorials/lesson_screens.h"

#include "core/shared/sprite_resources.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"
#include "scene/tutorials/guide_figure.h"
#include "tutorials/gift/city_gift_popup.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/guide/tutorial_popup.h"
#include "tutorials/tutorial_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::scene {
namespace {

// By pop-up id: the text group, the mood he enters in, and his mood on each page.
std::vector<TutorialManager::GuidePopup> Talks()
{
    using enum BAnimID;
    // The place in the list is the id, so a row put in the middle would shift the ids of all that
    // follow.
    return {
        {"GuideGreeting", LaughingTalk, {LaughingTalk, HoldingTaco, Advising}},
        {"GuideTapper", Fiesta2, {Advising, LaughingTalk, ThumbsUp}},
        {"GuidePinata", Fiesta2, {Fiesta2, Advising, Fiesta1}},
        {"GuideKitchen", LaughingTalk, {HoldingTacoBite, Advising}},
        {"GuideHut", Surprised, {LaughingTalk, Advising, Laughing}},
        {"GuideIngredients", HoldingTaco, {EatingTaco, HoldingTacoBite, ThumbsUp}},
        {"GuideChefs", LaughingTalk, {Laughing, Advising, ThumbsUp}},
        {"GuideRelics", Surprised, {EventGood1, Advising, ThumbsUp}},
        {"GuideZeroEnergy", Worried, {Worried, Sad, Fiesta1}},
        {"GuidePrestige", Fiesta2, {EventGood1, Advising, ThumbsUp}},
        {"GuideMap1", Surprised, {Thinking}},
        {"GuideMap2", Surprised, {Advising}},
        {"GuideMap3", Surprised, {Fiesta2}},
        {"GuideStatue", Surprised, {EventGood1, Advising, Neutral}},
        {"GuideLoyalty",
         LaughingTalk,
         {LaughingTalk, Worried, EventGood2, Advising, Neutral, Advising, Neutral, Advising, EventGood1, ThumbsUp}},
        {"GuideRitual", Thinking, {Thinking, Advising, EventGood3}},
    };
}

// He comes up from behind the bottom pop-up's frame, however high that is, and makes himself small when it is tall.
GuideAnimController& BuildPerch()
{
    constexpr float Showing = 146; // of his height, down to the taco on his apron
    Node& frame = PopUpManager::Instance->m_PopupBGs[Index(PopUpLayer::Bot)]->GetNode();
    const Sheet sheet = MakeSheet(*frame.Parent(), "guide").SetVisible(false);
    sheet.node.SetSiblingIndex(frame.SiblingIndex());
    Node& perch = sheet.node.AddChild("perch", {.size = {Band::Width, 200}, .pivot = {0.5f, 0}});
    perch.roles.clips = true;
    // Anchored to the perch's bottom edge by his top, he hangs wholly below it at height 0 and is
    // clipped away. At 146 that much of his 180 shows, and the lowest 34 stay cut off.
    Node& figure = perch.AddChild("figure", {{}, GuideSize, Anchor::Bottom, {0.5f, 1}});

    auto& guide = sheet.node.Add<GuideAnimController>();
    guide.m_Canvas = &sheet.canvas;
    guide.m_Image = &figure.Add<Image>();
    guide.m_Anim = &figure.Add<Animator>();
    // He waits a quarter of a second before rising. Ease::Back shoots past 146 before settling,
    // for which the perch, 200 high, leaves 54 of room.
    guide.m_Anim->AddClip("Entrance", 0.75f).MoveY(figure, {{0.25f, 0}, {0.75f, Showing, Ease::Back}});
    guide.m_Anim->AddClip("Exit", 0.25f).MoveY(figure, {{0, Showing}, {0.25f, 0, Ease::In}});
    SetUpGuideMoods(guide);

    // Followed each frame, because the frame's height can change. The perch overlaps it by 4 so
    // that no gap shows. He shrinks when less than 146 is left up to the screen's edge: with the
    // edge at 240 and the perch at 120, his scale is 120 / 146, about 0.82. The pivot at the
    // bottom keeps him on the frame meanwhile.
    EveryFrame(sheet.node, [&perch, &frame] {
        const float top = frame.WorldRect().max.y - 4;
        perch.SetY(top);
        perch.SetScale(std::min((Screen::Size().y / 2 - top) / Showing, 1.0f));
    });
    return guide;
}

// Laid out from the middle, since the guide's frame and the taller loyalty frame share it.
TutorialPopup& BuildPage(Stage& stage, TutorialManager& director)
{
    const Popup popup = MakePopup(stage, "lesson", {.size = PopUpSize::px370});
    auto& page = popup.node.Add<TutorialPopup>();
    page.m_TutoSmallCanvas = &popup.canvas;
    page.m_GraphRay = &popup.raycaster;
    page.m_MidText = &MakeText(popup.node, "text", {}, {{0, 26}, {236, 110}}, 18);
    page.m_BigText = &MakeText(popup.node, "big-text", {}, {{0, 28}, {230, 180}}, 20);
    page.m_TopText = &MakeText(popup.node, "top-text", {}, {{0, 96}, {236, 56}}, 18);
    page.m_InfoIcon = &MakePicture(popup.node, "icon", Sprite(), {{0, 26}});
    page.m_InfoHolder = &MakeSurface(popup.node, "holder", Surface::Dark, {{0, -42}, {236, 40}});
    page.m_InfoText = &MakeTitle(popup.node, "worth", {}, {{0, -42}, {224, 36}}, 15);

    // No position is given: the page gets the button's node and two heights for it, -57 and -104.
    const KitButton next = MakeButton(popup.node, "next", {.size = {150, 44}, .labelled = true, .textSize = 19});
    next.OnClick([&director] { director.OkButtonPressed(); });
    page.m_BtnRekt = &next.node;
    page.m_ButtonText = next.label;
    page.m_ButtonPositions = {-57, -104};
    SpriteResources::Instance->m_LoyaltyIcons = Sprites("tutorials/keepsake", 6);
    return page;
}

// While the guide comes in beside his frame, before his first page, the frame shows that he is about to speak: empty,
// it would read as a dialog with nothing in it.
void BuildAboutToSpeak(const TutorialManager& director, const TutorialPopup& page)
{
    constexpr int Dots = 3;
    constexpr float Period = 0.9f;
    const PopUpManager& popups = *PopUpManager::Instance;
    constexpr int bottom = Index(PopUpLayer::Bot);
    Node& frame = popups.m_PopupBGs[bottom]->GetNode();
    Node& dots = frame.AddChild("about-to-speak", {{0, 0}, {96, 36}});
    std::vector<Node*> pips;
    for (int i = 0; i < Dots; ++i) {
        // The offset centres three dots, at -30, 0 and 30; another number of Dots would need
        // another offset.
        Image& pip = MakePicture(dots, fmt::format("pip-{}", i), "space/dot", {{(i - 1) * 30.0f, 0}, {24, 24}});
        pip.color = Palette::Rosa;
        pips.push_back(&pip.GetNode());
    }
    // Hung on the frame and not on `dots`, which it switches off itself. The pips are captured by
    // value, since the local vector is gone when this runs.
    EveryFrame(frame, [&director, &page, &popups, &dots, pips, time = 0.0f]() mutable {
        const Animator& layer = *popups.m_Animators[bottom];
        const Canvas* gift = popups.m_CityGiftPP ? popups.m_CityGiftPP->m_CityGiftCanvas : nullptr;
        // The layer is still in its intro clip but has finished playing it, and neither a page nor
        // the gift is on show.
        const bool waiting = director.m_OnTutorial && popups.m_IsDisplaying[bottom] && layer.IsIn("PopupIntro")
            && !layer.IsPlaying() && !page.m_TutoSmallCanvas->IsEnabled() && !(gift && gift->IsEnabled());
        dots.SetActive(waiting);
        time = waiting ? time + Time::Delta() : 0;
        // Each dot runs a sixth of a period, 0.15 seconds, behind the one before it: the first
        // peaks at 7 after 0.225 seconds, the second after 0.375. The max cuts off the lower half
        // of the wave, so a dot rests half of the time.
        for (int i = 0; i < Dots; ++i)
            pips[i]->SetY(7 * std::max(std::sin((time / Period - i / 6.0f) * 2 * std::numbers::pi_v<float>), 0.0f));
    });
}

} // namespace

// The perch and the dots both hang on the pop-up manager's bottom frame, so that has to exist
// first. The page is built before the dots, which take it by reference.
void BuildGuideTalks(Stage& stage, TutorialManager& director)
{
    director.m_PopupsData = Talks();
    director.m_GuideController = &BuildPerch();
    director.m_Popup = &BuildPage(stage, director);
    BuildAboutToSpeak(director, *director.m_Popup);
}

} // namespace zanto::scene
