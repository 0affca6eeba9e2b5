// The guide's moods, and the pointing hand.
#include "scene/tutorials/guide_figure.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/guide/mano_tap.h"

#include <array>

namespace zanto::scene {
namespace {

using enum GuideAnimController::AnimationType;

// The length of `seconds` is also the number of pictures that GuideFrames loads, so a time and a
// picture have to be added or removed together.
struct Mood {
    const char* name;
    GuideAnimController::AnimationType type;
    std::vector<float> seconds; // one a picture
    BAnimID next = BAnimID::Neutral;
};

// By BAnimID. Talking picks its pictures at random, so that it never looks like a loop.
const std::array<Mood, Index(BAnimID::NONE)> Moods{{
    {"thinking", Loop, {0.4f, 0.4f, 0.8f}},
    {"surprised", Loop, {0.25f, 0.25f}},
    {"advising", RandomLoop, {0.2f, 0.25f, 0.45f, 0.2f}},
    {"neutral", RandomLoop, {0.7f, 0.2f, 0.4f, 0.12f}},
    {"laughing", Loop, {0.15f, 0.15f}},
    {"laughing-talk", RandomLoop, {0.22f, 0.25f, 0.22f, 0.25f}},
    {"chewing", Loop, {0.25f, 0.25f}},
    {"holding-taco", RandomLoop, {0.3f, 0.2f, 0.5f}},
    {"holding-taco-bite", RandomLoop, {0.3f, 0.2f, 0.5f}},
    {"eating-taco", Once, {0.7f, 0.5f, 0.4f}, BAnimID::Chewing},
    {"thumbs-up", Loop, {0.4f, 0.8f}},
    {"worried", Loop, {0.5f, 0.5f}},
    {"sad", Loop, {0.6f, 0.6f}},
    {"fiesta1", Loop, {0.22f, 0.22f}},
    {"fiesta2", Loop, {0.28f, 0.28f, 0.28f}},
    {"event-good1", Loop, {0.28f, 0.28f}},
    {"event-good2", Loop, {0.4f, 0.4f}},
    {"event-good3", Loop, {0.35f, 0.6f}},
    {"event-bad1", Loop, {0.22f, 0.22f}},
    {"event-bad2", Loop, {0.35f, 0.35f}},
    {"event-bad3", Loop, {0.3f, 0.3f}},
    {"neutral-frame", Loop, {1}},
}};

// The table has one row per id below NONE, in the enum's order. NONE itself, or any id outside the
// table, gets NeutralFrame's row.
const Mood& MoodOf(BAnimID id)
{
    return Moods[InRange(Moods, Index(id)) ? Index(id) : Index(BAnimID::NeutralFrame)];
}

bool IsCheerful(BAnimID id)
{
    using enum BAnimID;
    // The comparison takes EventBad1 to EventBad3 as one unbroken run of the enum, so a new id put
    // between them would count as gloomy.
    return id != Surprised && id != Worried && id != Sad && (id < EventBad1 || id > EventBad3);
}

} // namespace

std::vector<Sprite> GuideFrames(BAnimID id)
{
    const Mood& mood = MoodOf(id);
    return Sprites(fmt::format("guide/{}", mood.name), static_cast<int>(mood.seconds.size()));
}

Image& MakeGuide(Node& parent, std::string name, Place place, BAnimID mood)
{
    if (place.size == Vec2{})
        place.size = GuideSize;
    const std::vector<Sprite> frames = GuideFrames(mood);
    Node& node = parent.AddChild(std::move(name), place);
    Image& image = node.Add<Image>(frames.front());
    image.keepAspect = true;

    Clip::Keys<Sprite> keys;
    float length = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Each picture starts where the one before it ended: Thinking has keys at 0, 0.4 and 0.8
        // and a length of 1.6. The clip loops whatever the mood's type, so here EatingTaco repeats
        // and does not go on to Chewing.
        keys.push_back({length, frames[i], Ease::Hold});
        length += MoodOf(mood).seconds[i];
    }
    Animator& animator = node.Add<Animator>();
    animator.AddClip("Act", length).Swap(image, std::move(keys)).Loop();
    animator.Play("Act");
    return image;
}

void SetUpGuideMoods(GuideAnimController& controller)
{
    constexpr int Hello = 0;
    constexpr int Goodbye = 1;
    std::vector<Sprite>& sprites = SpriteResources::Instance->m_GuideSprites;
    // This replaces the shared list, and Hello and Goodbye are fixed places in it, so the two
    // waves have to stay in front. m_Animations on the other hand only grows, so call this once
    // for a controller.
    sprites = {Sprite("guide/hello-0"), Sprite("guide/goodbye-0")};

    for (int i = 0; i < Index(BAnimID::NONE); ++i) {
        const auto id = static_cast<BAnimID>(i);
        const int first = static_cast<int>(sprites.size());
        auto& animation = controller.m_Animations.emplace_back();
        animation.m_Type = Moods[i].type;
        animation.m_ID = id;
        animation.m_AfterOnceID = Moods[i].next;
        // A wave is for the moods that open a talk; in mid-talk it would flash between two pages.
        animation.m_FrameIntro = id == BAnimID::LaughingTalk ? Hello : first;
        animation.m_FrameExit = IsCheerful(id) ? Goodbye : first;
        for (const Sprite& frame : GuideFrames(id)) {
            const int index = static_cast<int>(sprites.size());
            // `index` counts through the shared list and `index - first` through the mood.
            // Thinking comes first, so its pictures are 2, 3 and 4 and take entries 0, 1 and 2 of
            // its seconds.
            animation.m_Frames.push_back({index, Moods[i].seconds[index - first]});
            sprites.push_back(frame);
        }
    }
}

Image& MakeHandImage(Node& parent, std::string name, Vec2 tip)
{
    // Pivots count upwards from the bottom, hence the 1 - 22 / 96 for a point 22 below the top
    // edge. That gives about (0.27, 0.77), and scaling or mirroring the picture leaves the
    // fingertip in place.
    constexpr Vec2 Fingertip{22.0f / 82, 1 - 22.0f / 96};
    const Sprite open("tutorials/hand-0");
    Image& image =
        parent.AddChild(std::move(name), {.at = tip, .size = open.Size(), .pivot = Fingertip}).Add<Image>(open);
    image.SetEnabled(false);
    return image;
}

ManoTap& MakeTapHand(Node& parent, std::string name, Vec2 tip)
{
    Image& image = MakeHandImage(parent, std::move(name), tip);
    ManoTap& hand = image.GetNode().Add<ManoTap>();
    hand.m_HandImage = &image;
    return hand;
}

} // namespace zanto::scene
