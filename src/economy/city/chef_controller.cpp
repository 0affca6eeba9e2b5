/*
 * Animates one figure of a restaurant, either its chef or a customer, and fades it in and out.
 * WakeUp and Sleep only set flags; OnFrame then carries out the fade and picks a new animation
 * each time the current one wraps. The chef moves through a chain of cooking states, while a
 * customer just chooses between eating and resting.
 */
#include "economy/city/chef_controller.h"

#include "economy/city/city_builder.h"
#include "economy/crowd/crowd_get_sprite.h"
#include "engine/engine.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

using State = ChefController::ChefStates;

// By state
constexpr const char* Animations[] = {"ChefIdle",      "ChefTakeOutSpatula", "ChefFlipping", "ChefPutDownSpatula",
                                      "ChefBeginWrap", "ChefWrapping",       "ChefEndWrap",  "ChefServeTaco"};

// In the same order as the weights below, whose position picks the entry here; the two must change
// together.
constexpr State Tasks[] = {State::IDLE, State::TAKE_OUT_SPATULA, State::BEGIN_WRAP, State::SERVE_TACO};
constexpr int FewestLoops = 2;
constexpr int MostLoops = 5;

// The weights of the tasks: a cook never goes straight back to what he has just finished.
std::array<int, 4> TaskWeightsAfter(State state)
{
    switch (state) {
    case State::PUT_DOWN_SPATULA: return {1, 0, 1, 1};
    case State::END_WRAP: return {1, 1, 0, 1};
    case State::SERVE_TACO: return {1, 1, 1, 0};
    // Only the idle state gets here from SelectChefAnimation, and it favours work: idling again
    // has 1 chance in 7.
    default: return {1, 2, 2, 2};
    }
}

} // namespace

void ChefController::OnFirstFrame()
{
    animID = Prefix();
    m_ChefState = State::IDLE;
    SetAnimation(m_isChef ? Animations[Index(State::IDLE)] : "RestEating");
    m_isAwake = true;
}

ChefController::Woken ChefController::WakeUp(bool forced)
{
    // The prefix must be set before any animation starts, because Draw uses it to find the
    // picture.
    animID = Prefix();
    // A customer turns up half of the time unless forced; the chef is always present.
    const bool present = m_isChef || forced || Random::Coin();
    m_Image->SetEnabled(present);
    if (m_isChef) {
        Enter(State::IDLE);
    } else {
        EatOrRest();
        // Starts at a random frame, so that customers woken together do not move in step.
        Randomize();
    }
    ETA_WakeUp = 0;
    wakingUp = m_isAwake = true;
    goToSleep = false;
    return {.wasClient = !m_isChef, .wasEnabled = present};
}

void ChefController::Sleep()
{
    ETA_WakeUp = 0;
    // m_isAwake stays true, since OnFrame must keep running for the fade; SleepAll clears it at
    // the end.
    goToSleep = true;
    wakingUp = false;
}

void ChefController::SleepAll()
{
    m_Image->SetAlpha(0);
    wakingUp = goToSleep = m_isAwake = false;
}

// The chef is the restaurant's own, the one that its kitchen shows.
std::string ChefController::Prefix() const
{
    return m_isChef ? CrowdGetSprite::ChefPrefix(m_RestaurantID) : "Rest_Person_";
}

bool ChefController::IsInSight() const
{
    // With restaurant 5 in the centre, 4 to 6 are in sight. Elsewhere the figures stand still, and
    // a fade waits as well.
    return !UIDisplayController::Instance->IsTacoDisplayed()
        && std::abs(CityBuilder::CentredIndex() - m_RestaurantID) < 2;
}

void ChefController::OnFrame(float dt)
{
    if (!m_isAwake || !m_Image->IsEnabled() || !IsInSight())
        return;
    Fade(dt);
    const FramePlayer::Step step = m_anim.Advance(dt);
    if (step == FramePlayer::Step::Wrapped) {
        if (m_isChef)
            SelectChefAnimation();
        else
            EatOrRest();
    }
    // The picture is set again only when the frame has changed.
    if (step != FramePlayer::Step::Same)
        Draw();
}

void ChefController::Fade(float dt)
{
    if (!wakingUp && !goToSleep)
        return;
    ETA_WakeUp += dt;
    // The same duration serves both ways: with 2 seconds, half a second gives an alpha of 0.25
    // when waking and 0.75 when falling asleep.
    const float progress = Clamp01(ETA_WakeUp / m_WakeUpDuration);
    if (wakingUp) {
        m_Image->SetAlpha(progress);
        wakingUp = progress < 1;
    } else if (progress < 1 && m_Image->color.a > 0) {
        m_Image->SetAlpha(1 - progress);
    } else {
        // Also reached at once when the image is already transparent, without waiting out the
        // duration.
        SleepAll();
    }
}

void ChefController::SetAnimation(const std::string& animType)
{
    m_anim.Play(animType);
    Draw();
}

void ChefController::Randomize()
{
    m_anim.JumpToRandomFrame();
    Draw();
}

void ChefController::Draw()
{
    m_Image->sprite = m_anim.Picture(animID);
    m_Image->SetNaturalSize();
}

void ChefController::EatOrRest()
{
    SetAnimation(Random::Coin() ? "RestEating" : "RestIdle");
}

void ChefController::Enter(ChefStates state)
{
    m_ChefState = state;
    SetAnimation(Animations[Index(state)]);
}

bool ChefController::SelectChefAnimation()
{
    switch (m_ChefState) {
    case State::TAKE_OUT_SPATULA:
    case State::BEGIN_WRAP:
        m_LoopsForFlippingOrWrapping = Random::Int(FewestLoops, MostLoops + 1);
        // Counted afresh for each spell of flipping or wrapping, or the next one would end too
        // soon.
        m_CurLoops = 0;
        Enter(m_ChefState == State::BEGIN_WRAP ? State::WRAPPING : State::FLIPPING_TACOS);
        return true;
    case State::FLIPPING_TACOS:
    case State::WRAPPING:
        // With 3 loops drawn, the first two wraps leave the animation running and the third moves
        // on.
        if (++m_CurLoops < m_LoopsForFlippingOrWrapping)
            return false;
        // Half of the time the chef serves straight away, skipping the closing animation of the
        // task.
        if (Random::Coin())
            Enter(State::SERVE_TACO);
        else
            Enter(m_ChefState == State::WRAPPING ? State::END_WRAP : State::PUT_DOWN_SPATULA);
        return true;
    default: Enter(Tasks[Choose(TaskWeightsAfter(m_ChefState))]); return true;
    }
}

} // namespace zanto
