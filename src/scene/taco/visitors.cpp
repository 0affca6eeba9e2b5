// The customers who look in at the taco screen.
#include "economy/visitors/taco_people.h"
#include "economy/visitors/taco_people_manager.h"
#include "economy/visitors/taco_phrases.h"
#include "scene/shell/shell.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

constexpr Vec2 FigureSize{96, 128};
// Visitors stand on the belt's bar, this far above the navigation bar.
constexpr float Footing = 34;
constexpr int GuideTips = 2;

// There are as many phrases of a family as the English texts hold.
int CountPhrases(const Table& texts, std::string_view family, std::string_view occasion)
{
    int count = 0;
    while (texts.Has(fmt::format("{}{}{}", family, occasion, count)))
        ++count;
    return count;
}

void BuildPhrases(Stage& stage)
{
    const Table texts = Table::Load("text/en/phrases.toml").Sub("Phrases");
    TacoPhrases::PhrasesFrom& phrases = stage.Manager<TacoPhrases>("phrases").m_Language.front();

    for (int state = 0; state < Index(RestaurantStates::MAX); ++state) {
        TacoPhrases::RestState& entry = phrases.m_RestaurantStates[state];
        entry.m_Phrase = CountPhrases(texts, "States", EnumName(static_cast<RestaurantStates>(state)));
        for (int special = 1; special < TacoPeople::GUIDE_ID; ++special)
            entry.m_Special.push_back({special, entry.m_Phrase});
        entry.m_Special.push_back({TacoPeople::GUIDE_ID, GuideTips});
    }
    for (int event = 0; event < Index(RestaurantEvents::MAX); ++event)
        phrases.m_RestaurantEvents[event].m_Phrase =
            CountPhrases(texts, "Events", EnumName(static_cast<RestaurantEvents>(event)));
}

void BuildPlace(Node& parent, TacoPeopleManager& people, int side)
{
    const bool left = side == 0;
    const float inwards = left ? 1 : -1;
    Node& place =
        parent.AddChild(left ? "left-visitor" : "right-visitor", {{-112 * inwards, Footing}, {}, Anchor::Bottom});

    people.m_Particles[side] = &MakeParticles(place, "confetti", ConfettiBurst(18), {0, 50});
    Image& figure = place.AddChild("figure", {.size = FigureSize, .pivot = {0.5f, 0}}).Add<Image>();
    figure.flipX = !left;
    people.m_Persons[side] = &figure.GetNode();
    people.m_TacoPeople[side] = &figure.GetNode().Add<TacoPeople>();
    people.m_TacoPeople[side]->m_Img = &figure;
    people.m_Globes[side] = &MakeSpeechGlobe(place, "globe", {22 * inwards, 104}, left);
}

} // namespace

void BuildVisitors(Stage& stage, const TacoScreen& screen)
{
    BuildPhrases(stage);

    auto& people = stage.Manager<TacoPeopleManager>("visitors");
    const Table balance = Balance("taco").Sub("visitors");
    people.m_DurationNormal = balance.Float("customer_stay", Positive);
    people.m_DurationGuideTuto = balance.Float("guide_stay", Positive);
    people.m_MaxSpeed = balance.Float("sink_speed", Positive);
    people.m_HeightZero = -FigureSize.y - Footing;

    // Cut off at the navigation bar, so that they rise from behind it even when a lesson draws them in front.
    Node& places = screen.widgets.AddChild("visitors", {{0, Band::Bottom / 2}, {0, -Band::Bottom}, Anchor::Fill});
    places.roles.clips = true;
    BuildPlace(places, people, 0);
    BuildPlace(places, people, 1);
}

} // namespace zanto::scene
