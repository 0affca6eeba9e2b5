/*
 * Swings a piñata like a pendulum that loses height, takes one life point per hit and, at zero,
 * drops its two halves while they fade. Initialize picks the pictures and fills the life, so it
 * must run before ClickPinata. After that OnFrame runs either the swing or the fall, as the
 * breaking flag says, and the fall ends itself and reports to PinataManager. Both phases share
 * m_rotateSpd, which Split sets anew for the halves.
 */
#include "progression/pinatas/pinata_physics.h"

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "engine/engine.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_particles.h"

namespace zanto {
namespace {

// The speeds with which the halves part, in units and in degrees.
constexpr float SplitSpeed = 2;
constexpr float SplitSpin = 2;

Sprite Picture(int index)
{
    return SpriteResources::Instance->m_PinataSprites[index];
}

float Sign(float value)
{
    return value >= 0 ? 1 : -1;
}

} // namespace

void PinataPhysics::OnCreate()
{
    m_InitialPartLeftPosition = m_PinataRectT_L->Position();
    m_InitialPartRightPosition = m_PinataRectT_R->Position();
    ShufflePinata();
}

// The order is a rotation with a random start, so each design still comes once a round: with three
// designs and first = 2 it reads 2, 0, 1.
void PinataPhysics::ShufflePinata()
{
    const int designs = static_cast<int>(m_PinataOrder.size());
    const int first = Random::Int(0, designs);
    for (int i = 0; i < designs; ++i)
        m_PinataOrder[i] = (first + i) % designs;
}

void PinataPhysics::Initialize(bool specialPinata)
{
    m_IsSpecialPinata = specialPinata;
    m_curMaxAngle = m_MaxAngle;
    m_currentRotation = specialPinata ? m_MaxAngle : -m_MaxAngle;
    m_rotateSpd = 0;
    // A special piñata takes no turn in the order; it uses whatever m_PinataDataIndex holds at the
    // call.
    if (!specialPinata)
        TakeNextDesign();

    const PinataData& design = m_PinatasData[m_PinataDataIndex];
    m_life = m_MaxLife = design.m_LifePoints;
    m_PinataImg_Full->sprite = Picture(design.m_FullIDxs.front());
    // The normal designs list their halves the other way round.
    m_PinataImg_PartL->sprite = Picture(specialPinata ? design.m_LeftIDx : design.m_RightIDx);
    m_PinataImg_PartR->sprite = Picture(specialPinata ? design.m_RightIDx : design.m_LeftIDx);

    ShowWhole(true);
    breaking = false;
    m_Started = true;
}

void PinataPhysics::TakeNextDesign()
{
    m_PinataDataIndex = m_PinataOrder[m_pinataOrderIdx++];
    if (!InRange(m_PinataOrder, m_pinataOrderIdx)) {
        m_pinataOrderIdx = 0;
        ShufflePinata();
    }
}

void PinataPhysics::ShowWhole(bool whole)
{
    m_RopeImg->SetEnabled(whole);
    m_PinataImg_Full->SetEnabled(whole);
    m_PinataImg_PartL->SetEnabled(!whole);
    m_PinataImg_PartR->SetEnabled(!whole);
}

void PinataPhysics::OnFrame(float)
{
    // The fall is tested first, because m_Started stays true until the halves are gone.
    if (breaking) {
        BreakPinata();
    } else if (m_Started && m_curMaxAngle > 0) {
        Rotate();
        DecreaseAngle();
    }
}

void PinataPhysics::Rotate()
{
    m_rotateSpd -= m_GravityAccel * Sign(m_currentRotation) * Time::Delta();
    m_currentRotation += m_rotateSpd;
    if (std::abs(m_currentRotation) > m_curMaxAngle) {
        // At the limit the swing bounces back with half its speed: 4 becomes -2.
        m_currentRotation = m_curMaxAngle * Sign(m_currentRotation);
        m_rotateSpd *= -0.5f;
    }
    m_PinataRectT->SetRotation(m_currentRotation);
}

void PinataPhysics::DecreaseAngle()
{
    m_curMaxAngle = std::max(m_curMaxAngle - m_decrementRate * Time::Delta(), 0.0f);
}

bool PinataPhysics::ClickPinata()
{
    m_rotateSpd = m_HitDir ? m_clickPush : -m_clickPush;
    m_HitDir = !m_HitDir;
    m_curMaxAngle = m_MaxAngle;
    AudioManager::Instance->PlaySFXSpecific(SFXID::PinataHit0);

    --m_life;
    // Comes before ChangeSprite, because on the last hit Split stops the trail again and leaves
    // the burst alone to play.
    m_PinatasParticles->PlayParticles();
    ChangeSprite();
    return m_life == 0;
}

void PinataPhysics::ChangeSprite()
{
    // With 3 life points the first hit leaves 2 and shows entry 1, the second shows entry 2, and
    // the third splits it; m_FullIDxs therefore needs an entry per life point.
    if (m_life > 0)
        m_PinataImg_Full->sprite = Picture(m_PinatasData[m_PinataDataIndex].m_FullIDxs[m_MaxLife - m_life]);
    else
        Split();
}

// The halves hang in the swinging frame, so they start from wherever the last hit found the piñata.
void PinataPhysics::Split()
{
    AudioManager::Instance->PlaySFXSpecific(SFXID::PinataBreak0);
    m_PinatasParticles->StopTrail();
    ShowWhole(false);
    breaking = true;

    // An earlier fall may have left the halves elsewhere, so they go back to their local start
    // before their world places are read.
    m_PinataRectT_L->SetPosition(m_InitialPartLeftPosition);
    m_PinataRectT_R->SetPosition(m_InitialPartRightPosition);
    m_PinataLeft = m_PinataRectT_L->WorldPosition();
    m_PinataRight = m_PinataRectT_R->WorldPosition();
    m_fallingSpd = 0;
    m_horzSpd = SplitSpeed;
    m_rotateSpd = SplitSpin;
    m_HalfAngle = 0;
    m_PinataColor = Color::White();
    PlaceHalves();
}

void PinataPhysics::BreakPinata()
{
    const float pull = m_GravityAccel * Time::Delta();
    // With a pull of 0.5 the first frame drops the halves by 2 and moves each 1.5 sideways, the
    // second by 4 and 1.
    m_fallingSpd += pull * 2;
    m_horzSpd -= pull;
    m_PinataLeft += {-m_horzSpd, -m_fallingSpd * 2};
    m_PinataRight += {m_horzSpd, -m_fallingSpd * 2};
    m_rotateSpd -= pull * 0.05f;
    m_HalfAngle += m_rotateSpd;

    m_PinataColor.a -= Time::Delta();
    if (m_PinataColor.a > 0)
        PlaceHalves();
    else
        TerminateAnimation();
}

void PinataPhysics::PlaceHalves()
{
    m_PinataImg_PartL->color = m_PinataImg_PartR->color = m_PinataColor;
    m_PinataRectT_L->SetWorldPosition(m_PinataLeft);
    m_PinataRectT_R->SetWorldPosition(m_PinataRight);
    m_PinataRectT_L->SetRotation(m_HalfAngle);
    m_PinataRectT_R->SetRotation(-m_HalfAngle);
}

void PinataPhysics::TerminateAnimation()
{
    m_PinataImg_PartL->SetEnabled(false);
    m_PinataImg_PartR->SetEnabled(false);
    m_PinatasParticles->StopParticles();
    m_curMaxAngle = 0;
    breaking = false;
    m_Started = false;
    // Told last, so a new piñata begun from within this call isn't undone by the resets above.
    PinataManager::Instance->PinataWasBroken(m_IsSpecialPinata);
}

} // namespace zanto
