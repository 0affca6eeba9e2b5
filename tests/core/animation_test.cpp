/*
 * Checks the animation components on a single child node with an image and three sprites, set up
 * afresh for each test. A test starts a component, lets game time pass, and compares position,
 * scale, colour or sprite with the value due at that moment. Readings fall between changes or
 * carry a tolerance, so that the length of a frame does not decide the outcome.
 */
#include "core/effects/blinking_image.h"
#include "core/effects/flashing_image.h"
#include "core/effects/particle_size_changer.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/tweens/image_anim.h"
#include "core/tweens/rect_marshmallow.h"
#include "core/tweens/rect_move.h"
#include "core/tweens/transform_anim.h"
#include "support/game_test.h"

namespace zanto {
namespace {

class AnimationTest : public GameTest {
protected:
    void SetUp() override
    {
        game.Frame();
        node = &Scene::Current().Root().AddChild("subject");
        image = &node->Add<Image>();
        frames = Sprites("icons/inline", 3);
    }

    ImageAnim& Flipbook(std::vector<ImageAnim::SAnimation> animations)
    {
        auto& animator = node->Add<ImageAnim>();
        animator.m_Image = image;
        animator.m_Animations = std::move(animations);
        return animator;
    }

    // The frame shown in the middle of each of the next tenths of a second.
    std::string Watch(int tenths)
    {
        std::string seen;
        for (int i = 0; i < tenths; ++i) {
            // Waiting half a tenth on either side puts the reading midway between two changes. A
            // sprite outside the three would be written as 3.
            game.Wait(0.05);
            seen += std::to_string(std::ranges::find(frames, image->sprite) - frames.begin());
            game.Wait(0.05);
        }
        return seen;
    }

    Node* node = nullptr;
    Image* image = nullptr;
    std::vector<Sprite> frames;
};

TEST_F(AnimationTest, RoundsChainsAndStops)
{
    ImageAnim& animator = Flipbook({ImageAnim::Frames({frames[0], frames[1]}, 0.1f, 2),
                                    ImageAnim::Frames({frames[2], frames[0]}, 0.1f, ImageAnim::Endless)});
    animator.Play(0);
    // There is no animation 7, and asking for it must not disturb the running one: two rounds give
    // 0101, then the last frame stays.
    animator.Play(7);
    EXPECT_EQ(Watch(6), "010111");

    animator.Play(0, 1);
    EXPECT_EQ(Watch(3), "010");
    // Three tenths in, the chain has one more 1 to show before 2 and 0 alternate. A restart would
    // begin with 0.
    animator.Play(0, 1);
    EXPECT_EQ(Watch(6), "120202") << "the running pair is not restarted";

    animator.Play(0);
    EXPECT_EQ(Watch(1), "0");
    animator.Stop();
    const Sprite last = image->sprite;
    EXPECT_FALSE(game.WaitUntil([&] { return image->sprite != last; }, 1));
}

TEST_F(AnimationTest, AnEndlessAnimationWithoutStepsEnds)
{
    ImageAnim& animator =
        Flipbook({ImageAnim::Frames({}, 0.1f, ImageAnim::Endless), ImageAnim::Frames({frames[1]}, 0.1f)});
    // Rounds without steps take no time, so repeating them endlessly would keep the chain from its
    // second animation.
    animator.Play(0);
    animator.Play(0, 1);
    EXPECT_EQ(Watch(1), "1");
}

TEST_F(AnimationTest, TweensAreLinearAndTheNewestWins)
{
    auto& move = node->Add<RecTMove>();
    move.MoveTo({0, 0}, {100, 0}, 1);
    game.Wait(0.5);
    EXPECT_NEAR(node->Position().x, 50, 2);

    // Halfway from 50 to -50 is 0, reached after 0.05 s of the least duration of 0.1 s. The long
    // wait below also outlasts the first move, which would have ended at 100.
    move.MoveTo({-50, 10}, 0);
    game.Wait(0.05);
    EXPECT_NEAR(node->Position().x, 0, 2) << "no tween is shorter than a tenth of a second";
    game.Wait(1);
    EXPECT_EQ(node->Position(), (Vec2{-50, 10}));
}

TEST_F(AnimationTest, AWorldAnimationCannotBeInterrupted)
{
    auto& animator = node->Add<TransformAnim>();
    animator.m_TransformMove = &node->Add<TransformMove>();
    animator.m_Animations = {{.m_AnimGoals = {{.m_To = {10, 0}, .m_Duration = 0.2f}}},
                             {.m_AnimGoals = {{.m_To = {99, 0}, .m_Duration = 0.2f}}}};
    animator.Play(0);
    // Refused while the first animation runs; the same call is accepted once that one is over.
    animator.Play(1);
    game.Wait(0.3);
    EXPECT_EQ(node->Position().x, 10);
    animator.Play(1);
    game.Wait(0.3);
    EXPECT_EQ(node->Position().x, 99);
}

TEST_F(AnimationTest, APopInRunsToItsEndOnce)
{
    auto& popIn = node->Add<UIScaleFadeAnim>();
    popIn.m_Targets = {image};
    popIn.m_ScaleToReach = {2, 2};
    popIn.Play();
    game.Wait(0.25);
    // The fade is half done here, so starting over would leave it unfinished 0.3 s later.
    popIn.Play();
    EXPECT_NEAR(image->color.a, 0.5, 0.05);
    game.Wait(0.3);
    EXPECT_EQ(node->Scale(), (Vec2{2, 2}));
    EXPECT_FALSE(popIn.m_Animating);
}

TEST_F(AnimationTest, FlashingAndBlinkingLeaveAKnownLook)
{
    auto& flashing = node->Add<FlashingImage>();
    auto& blinking = node->Add<BlinkingImage>();
    flashing.SetImg(image);
    blinking.SetImg(image);
    flashing.Flash(true);
    blinking.Blink(true);
    game.Wait(0.9);
    EXPECT_FALSE(image->IsEnabled());
    game.Wait(0.6);
    EXPECT_EQ(image->color, flashing.m_FlashTo);

    flashing.Flash(false);
    blinking.Blink(false);
    game.Wait(2);
    EXPECT_EQ(image->color, flashing.m_FlashFrom);
    // Stopping restores the colour but not the visibility: whoever wants the image back has to
    // enable it.
    EXPECT_FALSE(image->IsEnabled());
}

TEST_F(AnimationTest, ASquashMovesAndScalesAndItsLoopIsNotRestarted)
{
    auto& squash = node->Add<RecTMarshmallow>();
    squash.m_Image = image;
    squash.m_RectTransformMove = &node->Add<RecTMove>();
    squash.m_RectTransformScale = &node->Add<RecTScale>();
    squash.m_Animations = {
        {.m_IsLoop = true,
         .m_Rounds = RecTMarshmallow::Endless,
         .m_AnimGoals = {{.m_Sprite = frames[1], .m_MoveTo = {0, 40}, .m_ScaleTo = {3, 1}, .m_Duration = 1},
                         {.m_Duration = 1}}}};

    squash.Play(0);
    game.Wait(1.25);
    // The loop is now in its second step, from 40 back to 0 and from scale 3 back to 1. At 1.5 s
    // it is halfway, at 20 and 2; a restart would be in the first step again.
    squash.Play(0);
    game.Wait(0.25);
    EXPECT_NEAR(node->Position().y, 20, 1);
    EXPECT_NEAR(node->Scale().x, 2, 0.05);
    EXPECT_EQ(image->sprite, frames[1]) << "a step without a sprite keeps the last";
}

TEST_F(AnimationTest, ATrailIsHandedOnWithItsChildrenAndEndsWithItsList)
{
    const auto addTrail = [](Node& parent) { return &parent.AddChild("trail").Add<ParticleSystem>(); };
    auto& changer = node->Add<ParticleSizeChanger>();
    changer.m_Particles = {addTrail(*node), addTrail(*node)};
    const std::array all{changer.m_Particles[0], addTrail(changer.m_Particles[0]->GetNode()), changer.m_Particles[1]};
    const auto emitting = [&] { return std::array{all[0]->IsEmitting(), all[1]->IsEmitting(), all[2]->IsEmitting()}; };

    changer.StartTrail();
    changer.NextTrail();
    // The first trail stops while its child goes on emitting. The two NextTrail calls below run
    // past the end of the list, and StartTrail then begins with the first again.
    changer.StopPrevious();
    EXPECT_EQ(emitting(), (std::array{false, true, true}));
    changer.NextTrail();
    changer.NextTrail();
    changer.StopPrevious();
    changer.StartTrail();
    EXPECT_EQ(emitting(), (std::array{true, true, false}));
}

} // namespace
} // namespace zanto
