/*
 * Moves a planet from hidden to for sale to bought. A purchase is recorded at once, but a planet
 * with a link turns to full colour only when its line arrives; the root has no line and celebrates
 * immediately. Celebrating makes the children available and starts their fade. Timing comes from
 * PlanetController, whose progress values each planet reads in OnFrame.
 */
#include "progression/planets/planets.h"

#include "core/audio/audio_manager.h"
#include "engine/engine.h"
#include "progression/planets/planet_controller.h"

namespace zanto {

// Needs m_IsBought to be set on the whole tree beforehand, as each planet hands its own flag to
// its children.
void Planets::FakeStart(bool parentBought)
{
    const PlanetController& tree = *PlanetController::Instance;
    m_Available = parentBought && !m_IsBought;
    if (!m_IsParent)
        m_PlanetLink->material = m_IsBought ? tree.m_MatActiveLine : tree.m_MatInactiveLine;
    else if (m_IsBought)
        m_Flare->Play();
    ChooseImg();
    for (Planets* child : m_ConnectsTo)
        child->FakeStart(m_IsBought);
}

void Planets::ChooseImg()
{
    const bool shown = m_IsBought || m_Available;
    m_Body->GetNode().SetActive(shown);
    m_Img->ink = m_IsBought ? Ink::Plain : Ink::Grey;
    if (!m_IsParent)
        m_PlanetLink->SetEnabled(shown);
}

void Planets::SelectMe()
{
    if (m_Available || m_IsBought)
        PlanetController::Instance->SelectOnePlanet(m_PlanetIdx, true);
}

void Planets::SelectThis(bool selected)
{
    m_Selection->SetActive(selected);
}

void Planets::TryBuy()
{
    PlanetController& tree = *PlanetController::Instance;
    // Refused while children fade in, because they share one material and one progress.
    if (m_IsBought || !m_Available || tree.IS_INACTIVE_APPEARING())
        return;
    m_IsBought = true;
    m_Available = false;
    m_ChangedToBought = false;
    // Saved before the animation, so leaving halfway through the line does not lose the purchase.
    tree.SaveBuy(m_PlanetIdx);

    if (m_IsParent) {
        m_Flare->Play();
        Celebrate();
    } else {
        m_PlanetLink->material = tree.m_MatAppearingLine;
        m_LinkingToParent = true;
        tree.StartLinking();
    }
}

void Planets::Celebrate()
{
    m_ChangedToBought = true;
    ChooseImg();
    m_Confetti->Play();
    AudioManager::Instance->PlaySFXSpecific(SFXID::PerkPurchase0);
    // Restarts the shared fade before the children join it; otherwise they could find it already
    // finished.
    PlanetController::Instance->StartAppearingInactive();
    PlanetController::Instance->ShowDescriptions(true);
    for (Planets* child : m_ConnectsTo)
        child->StartAppearing();
}

void Planets::StartAppearing()
{
    // A damaged save can hold a bought planet beyond one that is not.
    if (m_IsBought)
        return;
    m_Available = true;
    m_AppearingInactive = true;
    // Made transparent before ChooseImg activates the body, so it does not flash.
    m_Body->alpha = 0;
    m_PlanetLink->material = PlanetController::Instance->m_MatAppearingInactive;
    ChooseImg();
}

void Planets::OnFrame(float)
{
    const PlanetController& tree = *PlanetController::Instance;
    if (m_LinkingToParent) {
        // With m_TimeForLine at 0.5 this happens halfway through, while the second stage of the
        // line is still being drawn. m_ChangedToBought keeps it to one time.
        if (tree.LINE_CONNECTED() && !m_ChangedToBought)
            Celebrate();
        if (!tree.IS_APPEARING()) {
            // Leaves the appearing material free for the next purchase, which will animate it
            // again.
            m_PlanetLink->material = tree.m_MatActiveLine;
            m_LinkingToParent = false;
        }
    }
    if (m_AppearingInactive) {
        m_Body->alpha = tree.INACTIVE_APPEARING_COMPLETION();
        if (!tree.IS_INACTIVE_APPEARING()) {
            m_PlanetLink->material = tree.m_MatInactiveLine;
            m_AppearingInactive = false;
        }
    }
}

} // namespace zanto
