#include "economy/crowd/crowd_instantiator.h"

#include "core/text/language_data.h"
#include "economy/crowd/crowd_globe_text.h"
#include "economy/crowd/crowd_people.h"
#include "economy/restaurants/restaurant.h"
#include "economy/visitors/taco_phrases.h"
#include "engine/engine.h"

#include <algorithm>

namespace zanto {
namespace {

// Shares of half the panel's width
constexpr float OuterBand = 0.9f;
constexpr float InnerBand = 0.75f;

constexpr int SmallTalkCount = 28;
constexpr float HideChance = 49;
constexpr float SpeakChance = 9;

// Goes round the pool until a candidate wins a roll of `percent`; -1 when there is no candidate.
template <class IsCandidate>
int Pick(int poolSize, float percent, IsCandidate isCandidate, int from = 0)
{
    bool anyCandidate = false;
    for (int i = 0; i < poolSize; ++i)
        anyCandidate |= isCandidate(i);
    if (!anyCandidate || percent <= 0)
        return -1;
    for (int i = from % poolSize;; i = (i + 1) % poolSize) {
        if (isCandidate(i) && static_cast<float>(Random::Int(0, 100)) < percent)
            return i;
    }
}

// Only plain people join in, and only when their mouths are free.
bool JoinsIn(const CrowdPeople& person)
{
    return person.IsShown() && !person.IsSpecial() && !person.EATING() && !person.SPEAKING();
}

} // namespace

void CrowdInstantiator::InitializeCrowd()
{
    const float halfWidth = parentRect->Size().x / 2;
    minMaxWidth = {-OuterBand * halfWidth, OuterBand * halfWidth};
    for (CrowdPeople* person : crowd) {
        person->m_Controller = this;
        person->InitializePerson();
        person->SetLimits(InnerBand * halfWidth, OuterBand * halfWidth);
    }
}

int CrowdInstantiator::RestIdx() const
{
    return restRef->m_ID;
}

bool CrowdInstantiator::restAwake() const
{
    return restRef && restRef->m_IsAwake;
}

// Making a crowd

void CrowdInstantiator::GenerateCrowd(int mustHaveRelic)
{
    const float fill = std::min(percentPerLevel_normal * restRef->m_RestaurantLevel, 100.0f) / 100;
    const int shown =
        m_MinPersonsPerRestaurant + static_cast<int>(static_cast<float>(PoolSize() - m_MinPersonsPerRestaurant) * fill);
    ResetPeepsArrays();
    HidePersons(PoolSize() - shown);
    if (mustHaveRelic != -1) {
        if (const int wearer = MakeOneSpecial(0); wearer >= 0)
            relicPeeps[wearer] = true;
    }
    for (int wanted = SpecialsWanted(), next = 0; wanted > 0; --wanted)
        next = MakeOneSpecial(next) + 1;

    const float backRow = helper_OUR->Position().y;
    const float rowStep = (backRow - helper_OLL->Position().y) / static_cast<float>(PoolSize());
    for (int i = 0; i < PoolSize(); ++i) {
        crowd[i]->SetPosition(backRow - rowStep * static_cast<float>(i));
        crowd[i]->SetIDs(specialPeeps[i], livingPeeps[i], relicPeeps[i] ? mustHaveRelic : -1);
        crowd[i]->SetInitialSpeed();
    }
}

void CrowdInstantiator::ResetPeepsArrays()
{
    livingPeeps.assign(crowd.size(), true);
    specialPeeps.assign(crowd.size(), false);
    relicPeeps.assign(crowd.size(), false);
}

// The fraction of the level's share is the chance of one more.
int CrowdInstantiator::SpecialsWanted() const
{
    const float share = std::min(percentPerLevel_special * restRef->m_RestaurantLevel, percentageCeiling_special) / 100;
    return static_cast<int>(share) + (Random::Real() < share - std::floor(share) ? 1 : 0);
}

void CrowdInstantiator::HidePersons(int count)
{
    for (int hidden = -1; count > 0; --count) {
        hidden = Pick(
            PoolSize(), HideChance, [this](int i) -> bool { return livingPeeps[i]; }, hidden + 1);
        livingPeeps[hidden] = false;
    }
}

int CrowdInstantiator::MakeOneSpecial(int from)
{
    const int chosen = Pick(
        PoolSize(), percentPerLevel_special, [this](int i) { return livingPeeps[i] && !specialPeeps[i]; }, from);
    if (chosen >= 0)
        specialPeeps[chosen] = true;
    return chosen;
}

// Moods

void CrowdInstantiator::MakePersonsProtest()
{
    for (CrowdPeople* person : crowd) {
        if (JoinsIn(*person) && person->CAN_PROTEST() && Random::Coin())
            person->ToProtest();
    }
    m_IsCrowdProtesting = true;
}

void CrowdInstantiator::MakePersonsCelebrate()
{
    for (CrowdPeople* person : crowd) {
        if (JoinsIn(*person))
            person->ToSpecial();
    }
    m_IsCrowdProtesting = false;
}

// Phrases

void CrowdInstantiator::MessageAppearFromState()
{
    const RestaurantStates mood = restAwake() ? RestaurantStates::Awake : RestaurantStates::Asleep;
    if (AssignMessageFromState(restRef->m_ForSale ? RestaurantStates::ForSale : mood))
        cgt_Ref->MakeMessage(messageToDisplay);
}

void CrowdInstantiator::MessageAppearFromEvent(RestaurantEvents event)
{
    if (AssignMessageFromEvent(event))
        cgt_Ref->MakeMessage(messageToDisplay);
}

void CrowdInstantiator::MessageAppear()
{
    if (AssignMessage())
        cgt_Ref->MakeMessage(messageToDisplay);
}

bool CrowdInstantiator::AssignMessageFromState(RestaurantStates state)
{
    // Somebody with nothing to say passes the turn on, but not for ever.
    for (int attempt = 0; attempt < PoolSize(); ++attempt) {
        CrowdPeople* speaker = ChooseSpeaker();
        if (!speaker)
            return false;
        const std::string phrase = TacoPhrases::Instance->GetFromRestState(state, speaker->SpecialPersonID(), 0, false);
        if (!TacoPhrases::IsError(phrase))
            return GivePhrase(speaker, phrase);
        Log::Info("No phrase for special person {}: {}", speaker->SpecialPersonID(), phrase);
    }
    return false;
}

bool CrowdInstantiator::AssignMessageFromEvent(RestaurantEvents event)
{
    CrowdPeople* speaker = ChooseSpeaker();
    return GivePhrase(speaker, TacoPhrases::Instance->GetFromRestEvent(event, 0));
}

bool CrowdInstantiator::AssignMessage()
{
    CrowdPeople* speaker = ChooseSpeaker();
    return GivePhrase(speaker,
                      LanguageData::GetLanguage("TacoPhrase", std::to_string(Random::Int(1, SmallTalkCount + 1))));
}

// Null when the person drawn is busy: that turn to speak is lost.
CrowdPeople* CrowdInstantiator::ChooseSpeaker() const
{
    const int chosen = Pick(PoolSize(), SpeakChance, [this](int i) { return crowd[i]->IsShown(); });
    if (chosen < 0)
        return nullptr;
    CrowdPeople* person = crowd[chosen];
    return person->EATING() || person->PROTESTING() || person->SPECIAL_ANIM() ? nullptr : person;
}

bool CrowdInstantiator::GivePhrase(CrowdPeople* speaker, const std::string& phrase)
{
    if (!speaker || phrase.empty())
        return false;
    messageToDisplay = phrase;
    cgt_Ref->AssignMessage(speaker, &speaker->GetNode(), minMaxWidth);
    speaker->ToMessaged();
    return true;
}

} // namespace zanto
