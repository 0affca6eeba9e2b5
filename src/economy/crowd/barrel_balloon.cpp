/*
 * A flag waves while m_isActive is set, falls while i_FlagDown is enabled, and otherwise rests
 * unseen. OnFrame chooses between Wave and Fall by these two alone, so they must not be changed
 * apart from each other. The pictures come from SpriteResources, whose instance must exist before
 * a flag is shown.
 */
#include "economy/crowd/barrel_balloon.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"

namespace zanto {

void BarrelBalloon::SetActive(bool active)
{
    m_isActive = active;
    i_Flag->SetEnabled(active);
    i_Arm->SetEnabled(active);
    i_FlagDown->SetEnabled(false);
}

void BarrelBalloon::Startup()
{
    SetActive(false);
}

void BarrelBalloon::StartVisible()
{
    SetActive(true);
    // Neighbouring flags should not wave in step.
    m_FlagIdx = Random::Int(0, static_cast<int>(SpriteResources::Instance->m_IngredientFlags.front().m_Flag.size()));
    m_ETAFlagAnimation = 0;
}

void BarrelBalloon::MakeInvisible()
{
    SetActive(false);
    // SetActive has just disabled the falling picture, so this has to follow that call.
    i_FlagDown->SetEnabled(true);
    i_FlagDown->sprite = SpriteResources::Instance->m_FlagDown.front();
    m_FlagDownIdx = 0;
    m_ETAFlagDownAnimation = 0;
}

// The wave's frame index is kept, so setting the picture again on each refresh does not restart
// the wave.
void BarrelBalloon::SetIngredientFlag(int visualIdx)
{
    m_IngredientFlag = true;
    m_FlagVisualIdx = visualIdx;
    DrawFlag();
}

void BarrelBalloon::SetRelicFlag(int visualIdx)
{
    m_IngredientFlag = false;
    m_FlagVisualIdx = visualIdx;
    DrawFlag();
}

void BarrelBalloon::SetFlagColor(Color color)
{
    i_Flag->color = i_Arm->color = i_FlagDown->color = color;
}

void BarrelBalloon::DrawFlag()
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    const std::vector<Sprite>& loop =
        (m_IngredientFlag ? sprites.m_IngredientFlags : sprites.m_RelicFlags)[m_FlagVisualIdx].m_Flag;
    // The index may come from a loop of another length or have just passed the end: with 8 frames,
    // 8 becomes 0. A loop must have at least one frame.
    m_FlagIdx %= static_cast<int>(loop.size());
    i_Flag->sprite = loop[m_FlagIdx];
}

void BarrelBalloon::OnFrame(float dt)
{
    if (i_FlagDown->IsEnabled())
        Fall(dt);
    else if (m_isActive)
        Wave(dt);
}

void BarrelBalloon::Wave(float dt)
{
    m_ETAFlagAnimation += dt;
    if (m_ETAFlagAnimation < m_FlagAnimationSpeed)
        return;
    // The remainder is kept: at 0.1 seconds per frame, 0.13 elapsed leaves 0.03 for the next.
    m_ETAFlagAnimation -= m_FlagAnimationSpeed;
    ++m_FlagIdx;
    DrawFlag();
}

void BarrelBalloon::Fall(float dt)
{
    m_ETAFlagDownAnimation += dt;
    if (m_ETAFlagDownAnimation < m_FlagOffAnimationSpeed)
        return;
    m_ETAFlagDownAnimation = 0;
    const std::vector<Sprite>& frames = SpriteResources::Instance->m_FlagDown;
    // MakeInvisible has already shown frame 0, so the index goes up first. Past the last frame the
    // picture is disabled, which also ends the fall.
    if (InRange(frames, ++m_FlagDownIdx))
        i_FlagDown->sprite = frames[m_FlagDownIdx];
    else
        i_FlagDown->SetEnabled(false);
}

} // namespace zanto
