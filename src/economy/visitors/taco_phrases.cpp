/*
 * Picks a phrase by number and fetches its words from the language data. The tables here hold only
 * counts, which bound the random draw or the line asked for, and Phrase turns the result into a
 * key. Requests that fail a check return an error code as ordinary text, so callers need IsError
 * to tell them apart.
 */
#include "economy/visitors/taco_phrases.h"

#include "core/text/language_data.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr const char* IndexOutOfRange = "E: IOR";
constexpr int FirstOrdinaryPhrase = 2;

template <class Occasion>
std::string Phrase(std::string_view family, Occasion occasion, int number)
{
    // State Tortilla with number 3 gives the key "PhrasesStatesTortilla3".
    return LanguageData::Instance()->GetInfo(fmt::format("Phrases{}{}{}", family, EnumName(occasion), number));
}

} // namespace

std::string TacoPhrases::GetFromRestState(RestaurantStates state, int special, int, bool all) const
{
    const auto& states = m_Language.front().m_RestaurantStates;
    const int count = InRange(states, Index(state)) ? states[Index(state)].m_Phrase : 0;
    Log::Info("Phrases: {} languages, {} states, {} phrases", m_Language.size(), states.size(), count);
    Log::Info("Phrase for state {}, special {}, all {}", EnumName(state), special, all);
    Log::Info("Phrase count: {}", count);
    if (!InRange(states, Index(state)))
        return IndexOutOfRange;
    const RestState& phrases = states[Index(state)];
    // The upper bound is exclusive: of 10 phrases, ordinary people draw 2 to 9, or 0 to 9 with
    // all.
    if (special == 0)
        return Phrase("States", state, Random::Int(all ? 0 : FirstOrdinaryPhrase, phrases.m_Phrase));
    if (special > MAXSPECIALS)
        return "E: SOR";

    for (const SpecialPhrases& entry : phrases.m_Special) {
        // An ID of 0 ends the list, so entries behind it are not searched.
        if (entry.m_SpecialID == 0)
            break;
        if (entry.m_SpecialID == special)
            return Phrase("States", state, Random::Int(0, entry.m_Phrase));
    }
    return "E: NSP";
}

std::string TacoPhrases::GetFromRestEvent(RestaurantEvents event, int language) const
{
    if (Index(event) > Index(RestaurantEvents::Tutorial))
        return IndexOutOfRange;
    return Phrase("Events", event, Random::Int(0, EventPhraseCount(event, language)));
}

std::string TacoPhrases::GetFromTutorial(int line, int language) const
{
    const int count = EventPhraseCount(RestaurantEvents::Tutorial, language);
    Log::Info("Phrases: {} languages, {} events, {} tutorial phrases", m_Language.size(),
              m_Language.front().m_RestaurantEvents.size(), count);
    if (line < FIESTA_LINE || line > count)
        return IndexOutOfRange;
    // Negative lines count back from the end: with 12 phrases, -2 is number 10 and -1 is number
    // 11.
    return Phrase("Events", RestaurantEvents::Tutorial, line < 0 ? count + line : line);
}

int TacoPhrases::EventPhraseCount(RestaurantEvents event, int language) const
{
    // An unknown language falls back to the first entry, and an event without an entry counts as 0
    // phrases.
    const auto& events = m_Language[InRange(m_Language, language) ? language : 0].m_RestaurantEvents;
    return InRange(events, Index(event)) ? events[Index(event)].m_Phrase : 0;
}

} // namespace zanto
