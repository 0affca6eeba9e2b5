#pragma once

#include "engine/base/enums.h"
#include "engine/component.h"

#include <array>
#include <string>
#include <vector>

namespace zanto {

enum class RestaurantStates { ForSale, Awake, Asleep, Tortilla, MAX };
constexpr auto NamesOf(RestaurantStates)
{
    using enum RestaurantStates;
    return std::to_array<MemberName<RestaurantStates>>(
        {{ForSale, "ForSale"}, {Awake, "Awake"}, {Asleep, "Asleep"}, {Tortilla, "Tortilla"}});
}
enum class RestaurantEvents { Purchase, Tutorial, MAX };
constexpr auto NamesOf(RestaurantEvents)
{
    using enum RestaurantEvents;
    return std::to_array<MemberName<RestaurantEvents>>({{Purchase, "Purchase"}, {Tutorial, "Tutorial"}});
}

// Draws what people say from the localised phrases. A request that cannot be met is answered with "E: IOR" (index out
// of range), "E: SOR" (special person out of range) or "E: NSP" (no phrases for that special person).
class TacoPhrases : public Component, public Single<TacoPhrases> {
public:
    static constexpr int MAXSPECIALS = 15;
    // The last two tutorial lines.
    static constexpr int FIESTA_LINE = -2;
    static constexpr int ECLIPSE_LINE = -1;

    // Each m_Phrase is a number of phrases; the words are with the other texts.
    struct SpecialPhrases {
        int m_SpecialID = 0;
        int m_Phrase = 0;
    };
    struct RestState {
        int m_Phrase = 0;
        std::vector<SpecialPhrases> m_Special;
    };
    struct RestEvent {
        int m_Phrase = 0;
    };
    struct PhrasesFrom {
        std::array<RestState, 4> m_RestaurantStates;
        std::array<RestEvent, 2> m_RestaurantEvents;
    };

    // `special` is 0 for ordinary people, who get a state's first two phrases only with `all`.
    std::string GetFromRestState(RestaurantStates state, int special, int language, bool all) const;
    std::string GetFromRestEvent(RestaurantEvents event, int language) const;
    std::string GetFromTutorial(int line, int language) const;

    static bool IsError(const std::string& phrase) { return phrase.starts_with("E: "); }

    std::vector<PhrasesFrom> m_Language{1};

private:
    int EventPhraseCount(RestaurantEvents event, int language) const;
};

} // namespace zanto
