/*
 * Chooses who appears beside the plate and draws that figure's animation. Play picks one of three
 * setters, each of which sets the identity, starts an animation and shows its first picture;
 * OnFrame then redraws when the frame changes, until Stop.
 */
#include "economy/visitors/taco_people.h"

#include "core/base/taco_base.h"
#include "economy/city/city_builder.h"
#include "economy/crowd/crowd_get_sprite.h"
#include "economy/crowd/crowd_manager.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr int Superfan = 5;
constexpr float SpecialChancePerRestaurant = 0.01f;
constexpr float MaxSpecialChance = 0.2f;
constexpr const char* Eating = "TacoEating";

} // namespace

void TacoPeople::Play(bool isGuide, bool isTuto, bool isEclipse, bool isForced)
{
    // The guide comes before a forced superfan, and isTuto and isEclipse matter for the guide
    // alone.
    if (isGuide)
        SetGuideID(isTuto, isEclipse);
    else if (isForced)
        SetIDForced();
    else
        SetID();
    m_playing = true;
    m_Img->SetEnabled(true);
}

void TacoPeople::Stop()
{
    m_playing = false;
    m_Img->SetEnabled(false);
}

void TacoPeople::SetID()
{
    const CrowdManager& crowd = *CrowdManager::Instance;
    // Seven restaurants give a chance of 0.07; from 20 on it stays at 0.2.
    const float fame = static_cast<float>(CityBuilder::Instance->m_RestaurantCount) * SpecialChancePerRestaurant;
    if (Random::Real() < std::min(fame, MaxSpecialChance)) {
        // Choose counts from 0 and the ids from 1.
        BecomeSpecial(TacoBase::Choose(crowd.M_specialPersonSelectionProbs()) + 1);
    } else {
        special = false;
        m_tempNormalPersonID = TacoBase::Choose(crowd.M_normalPersonTacoUISelectionProbs()) + 1;
        personID = CrowdGetSprite::PersonOf(m_tempNormalPersonID);
        m_ID = CrowdGetSprite::NormalPrefix(m_tempNormalPersonID);
    }
    // Starts from the current frame number, so a change of person does not restart the eating.
    m_Frames.Play(Eating, m_Frames.Frame());
    ShowFrame();
}

void TacoPeople::SetIDForced()
{
    BecomeSpecial(Superfan);
    m_Frames.Play(Eating, m_Frames.Frame());
    ShowFrame();
}

void TacoPeople::SetGuideID(bool tuto, bool eclipse)
{
    BecomeSpecial(GUIDE_ID);
    // An eclipse outranks the tutorial. Outside both, a coin decides between eating and a tutorial
    // animation.
    if (eclipse)
        m_Frames.Play("GuideEclipse");
    else if (!tuto && Random::Coin())
        m_Frames.Play(Eating);
    else
        m_Frames.Play(fmt::format("GuideTuto{}", Random::Int(0, 2)));
    m_Frames.JumpToRandomFrame();
    ShowFrame();
}

void TacoPeople::BecomeSpecial(int id)
{
    special = true;
    personID = id;
    m_ID = CrowdGetSprite::SpecialPrefix(id);
}

void TacoPeople::OnFrame(float dt)
{
    if (m_playing && m_Frames.Advance(dt) != FramePlayer::Step::Same)
        ShowFrame();
}

void TacoPeople::ShowFrame()
{
    m_Img->sprite = m_Frames.Picture(m_ID);
}

} // namespace zanto
