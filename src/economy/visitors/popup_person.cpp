/*
 * Picks a random figure on activation and draws its looping animation until it is terminated.
 */
#include "economy/visitors/popup_person.h"

#include "economy/crowd/crowd_get_sprite.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr int Costumes = 7;
constexpr int Townsfolk = 30;

} // namespace

void PopupPerson::ActivatePerson()
{
    // Someone already active keeps their figure, so a repeated call changes nothing.
    if (std::exchange(m_Active, true))
        return;
    // Costumes are numbered from 0 but townsfolk from 1, hence the added 1.
    m_PersonID = m_Botarga ? CrowdGetSprite::RelicPrefix(Random::Int(0, Costumes))
                           : CrowdGetSprite::NormalPrefix(Random::Int(0, Townsfolk) + 1);
    m_Frames.Play(m_Botarga ? "PopupBotarga" : "PopupNormal");
    ShowFrame();
}

void PopupPerson::OnFrame(float dt)
{
    if (m_Active && m_Frames.Advance(dt) != FramePlayer::Step::Same)
        ShowFrame();
}

void PopupPerson::ShowFrame()
{
    m_Img->sprite = m_Frames.Picture(m_PersonID);
    m_Img->SetNaturalSize();
}

} // namespace zanto
