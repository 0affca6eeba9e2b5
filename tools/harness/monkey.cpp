/*
 * Drives the game with weighted random moves from one seeded generator and looks for faults after
 * each frame. Play alternates batches of moves with a check that a WayFinder can still roll a
 * taco. CheckFrame, which the driver calls after a frame, counts the frames and keeps the first
 * fault in m_Fault; that ends the loops in Play. Moves go through Note into a short trail for the
 * report. All chance comes from one generator, so adding, dropping or reordering a single draw
 * changes every later move of a seed.
 */
#include "harness/monkey.h"

#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/quests/quest_manager.h"
#include "progression/ritual/reset_anim_manager.h"
#include "tutorials/tutorial_manager.h"

#include <fmt/ranges.h>

#include <numeric>

namespace zanto::harness {
namespace {

constexpr int FramesPerSecond = 60;
constexpr std::size_t TrailLength = 40;
// Any longer, and the next return from the background would often free a stuck game before it is noticed.
constexpr int MostMovesBetweenChecks = 60;
// Every so many frames are drawn too, so that the sanitizers see the renderer and its caches at work.
constexpr int DrawEvery = 2;
// Seconds; the last sets the clock back.
constexpr std::array Absences{0.0, 1.0, 5.0, 45.0, 400.0, 4000.0, 8 * 3600.0, 40 * 86400.0, -7200.0};

} // namespace

std::string CurrencyFault()
{
    const GameData& game = *GameData::Instance;
    const std::pair<const char*, double> currencies[] = {{"tacos", game.m_TacosAmount},
                                                         {"chili coins", game.m_PremiumCoinAmout},
                                                         {"medals", game.m_MedalsAmount},
                                                         {"cosmic seeds", game.m_CosmicSeedAmount}};
    for (const auto& [name, amount] : currencies) {
        // NaN is not less than zero, so the sign test alone would let it pass.
        if (!std::isfinite(amount) || amount < 0)
            return fmt::format("the player has {} {}", amount, name);
    }
    return {};
}

Monkey::Monkey(Driver& game, unsigned seed) : m_Game(game), m_Finder(game), m_Random(seed)
{
    m_Game.ObserveFrames([] {}, [this] { CheckFrame(); });
}

Monkey::~Monkey()
{
    // The callback set in the constructor holds `this`, and the driver would go on calling it
    // after the monkey is gone.
    m_Game.ObserveFrames([] {}, [] {});
}

std::string Monkey::Play(double seconds)
{
    m_Game.Start();
    // An end in frames, not in moves: 10 seconds from frame 120 end at 720. m_Frames grows only in
    // CheckFrame, as the driver runs frames, and the last batch may overrun the end.
    const long long end = m_Frames + std::llround(seconds * FramesPerSecond);
    while (m_Frames < end && m_Fault.empty()) {
        for (int moves = 1 + Below(MostMovesBetweenChecks); moves > 0 && m_Fault.empty(); --moves)
            MakeMove();
        if (m_Fault.empty())
            CheckNotStuck();
    }
    // The fault is never cleared, so another Play on the same monkey makes no moves and reports
    // the same fault.
    return m_Fault.empty() ? "" : Report();
}

void Monkey::MakeMove()
{
    struct Move {
        int weight;
        void (Monkey::*make)();
    };
    static constexpr Move Moves[] = {
        {220, &Monkey::TapButton},    {20, &Monkey::TapAnywhere}, {40, &Monkey::TapInABurst},
        {12, &Monkey::DrumOnOneSpot}, {40, &Monkey::Drag},        {8, &Monkey::Hold},
        {4, &Monkey::TurnWheel},      {12, &Monkey::RollAWhile},  {12, &Monkey::PlaySensibly},
        {4, &Monkey::Idle},           {4, &Monkey::Leave},        {8, &Monkey::LeaveInMidMove},
        {1, &Monkey::ChangeLanguage}, {16, &Monkey::Hurry},
    };
    int draw = Below(std::accumulate(std::begin(Moves), std::end(Moves), 0,
                                     [](int sum, const Move& move) { return sum + move.weight; }));
    const Move* move = Moves;
    // Each weight takes its share of the draw. The weights add up to 401, so a draw of 250 loses
    // 220, then 20, and the 10 left is below 40: TapInABurst. The draw is below the sum, which
    // keeps the walk inside the table.
    for (; draw >= move->weight; ++move)
        draw -= move->weight;
    (this->*move->make)();
    Pause();
}

// Of a few buttons drawn, the least worn: that leads into the game's far corners and not only round the bars.
void Monkey::TapButton()
{
    const std::vector<ButtonSpot> buttons = m_Game.Buttons();
    if (buttons.empty())
        return TapAnywhere();
    const ButtonSpot* chosen = nullptr;
    // One to five draws, and the same button may come up twice. A path not yet in m_Taps is
    // entered with zero, so a button never tapped beats any that was; on a tie the earlier draw
    // stays.
    for (int draws = 1 + Below(5); draws > 0; --draws) {
        const ButtonSpot& drawn = buttons[Below(static_cast<int>(buttons.size()))];
        if (!chosen || m_Taps[drawn.path] < m_Taps[chosen->path])
            chosen = &drawn;
    }
    ++m_Taps[chosen->path];
    Note("tap " + chosen->path);
    m_Game.Tap(chosen->at);
}

void Monkey::TapAnywhere()
{
    const Vec2 spot = AnySpot();
    Note(fmt::format("tap {:.0f} {:.0f}", spot.x, spot.y));
    m_Game.Tap(spot);
}

void Monkey::TapInABurst()
{
    // Each tap picks from a new list of buttons, since the tap before may have changed the screen.
    for (int taps = 2 + Below(6); taps > 0; --taps) {
        TapButton();
        m_Game.Wait(OneIn(2) ? 0 : Between(0, 0.3));
    }
}

void Monkey::DrumOnOneSpot()
{
    const std::vector<ButtonSpot> buttons = m_Game.Buttons();
    // Chosen once, so the later taps land on the same spot even when the button has moved or gone.
    const ButtonSpot target =
        buttons.empty() ? ButtonSpot{"a spot", AnySpot()} : buttons[Below(static_cast<int>(buttons.size()))];
    const int taps = 2 + Below(20);
    Note(fmt::format("drum {} times on {}", taps, target.path));
    for (int tap = 0; tap < taps; ++tap) {
        m_Game.Tap(target.at);
        m_Game.Wait(Between(0, 0.1));
    }
}

void Monkey::Drag()
{
    const Vec2 from = AnySpot();
    const Vec2 to = AnySpot();
    const double seconds = Between(0.02, 0.6);
    Note(fmt::format("swipe {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds));
    m_Game.Swipe(from, to, seconds);
}

void Monkey::Hold()
{
    const std::vector<ButtonSpot> buttons = m_Game.Buttons();
    const ButtonSpot target =
        buttons.empty() ? ButtonSpot{"a spot", AnySpot()} : buttons[Below(static_cast<int>(buttons.size()))];
    Note("hold " + target.path);
    m_Game.Hold(target.at, Between(0.3, 3));
}

void Monkey::TurnWheel()
{
    Note("wheel");
    // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, and the
    // two draws could change places between compilers.
    const Vec2 spot = AnySpot();
    m_Game.Wheel(spot, static_cast<float>(Between(-12, 12)));
}

void Monkey::RollAWhile()
{
    Note("roll");
    LessonFollower player(m_Game);
    for (int rolls = 1 + Below(25); rolls > 0; --rolls)
        player.Roll();
}

void Monkey::PlaySensibly()
{
    Note("play sensibly");
    // ClearTheWay answers false once nothing stands in the way, which ends the move early.
    for (int moves = 1 + Below(12); moves > 0 && m_Finder.ClearTheWay(); --moves)
        m_Game.Wait(Between(0, 0.5));
}

void Monkey::Idle()
{
    Note("idle");
    m_Game.Wait(Between(2, 15));
}

// Brings on what patience would: only so do events, piñatas, quests and lessons run into each other within minutes.
void Monkey::Hurry()
{
    GameData& game = *GameData::Instance;
    // What follows changes the managers directly and not by touch, so it is kept out of loading,
    // the intro and the reset zone.
    if (game.m_IsLoading || TutorialManager::Instance->m_OnIntroSequence || ResetAnimManager::Instance->OnResetZone())
        return;
    EventManager& events = *EventManager::Instance;
    QuestManager& quests = *QuestManager::Instance;
    const int owned = CityBuilder::Instance->m_RestaurantCount;
    switch (Below(4)) {
    case 0:
        Note("(an event is due)");
        // Only ever brings the event nearer: with 3 left and a draw of 5 it stays at 3.
        events.m_RemainingCountTime = std::min(events.m_RemainingCountTime, 2 + Below(4));
        break;
    case 1:
        Note("(a piñata is due)");
        PinataManager::Instance->InstaSpawnPinata();
        break;
    case 2:
        Note("(the quest is done)");
        quests.UpdateQuestStatus(quests.m_CurQuestType, quests.m_NeededAmount);
        break;
    default:
        Note("(the next restaurant is saved up for)");
        // The count of restaurants owned is also the index of the next one: with 3 owned, number 3
        // is paid for. Once all are owned the index is held at the last, so the tacos still come
        // but nothing is bought.
        game.AddTacos(CityBuilder::Instance->GetRestaurantCost(std::min(owned, TacoBase::RESTSIZE - 1)), false);
        if (owned < TacoBase::RESTSIZE && m_Game.CanTap("navigation/city"))
            BuyRestaurant(owned);
    }
}

void Monkey::BuyRestaurant(int index)
{
    m_Game.Tap("navigation/city");
    for (const std::string& button : {fmt::format("map/row/icon-{}", index), std::string("restaurant/buy")}) {
        // Tap by name throws when no touch would reach the button, so each step gives the screen a
        // second and then asks first. A missing button is passed over.
        m_Game.Wait(1);
        if (m_Game.CanTap(button))
            m_Game.Tap(button);
    }
}

void Monkey::Leave()
{
    const double seconds = Absences[Below(static_cast<int>(Absences.size()))];
    // Restart and crash must stay the first two, because a negative absence draws from those
    // alone. Background stands twice to come up in two of five draws otherwise.
    const std::pair<const char*, void (Driver::*)(double)> ways[] = {{"restart", &Driver::Restart},
                                                                     {"crash", &Driver::Crash},
                                                                     {"background", &Driver::Background},
                                                                     {"background", &Driver::Background},
                                                                     {"sleep", &Driver::Sleep}};
    // The game's clock goes back only with a reboot.
    const auto& [name, leave] = ways[Below(seconds < 0 ? 2 : static_cast<int>(std::size(ways)))];
    Note(fmt::format("{} {}", name, seconds));
    (m_Game.*leave)(seconds);
    m_Game.Wait(OneIn(3) ? Between(0, 2) : 3);
}

void Monkey::LeaveInMidMove()
{
    const bool isFingerDown = OneIn(5);
    if (isFingerDown) {
        Note("press");
        m_Game.Press(AnySpot());
    } else {
        TapButton();
    }
    m_Game.Wait(OneIn(3) ? 0 : Between(0, 1));
    Leave();
    // The finger stays down through the whole absence and is lifted only after the return.
    if (isFingerDown)
        m_Game.Release();
}

void Monkey::ChangeLanguage()
{
    Note("change the language");
    if (!m_Game.CanTap("top-bar/options"))
        return;
    m_Game.Tap("top-bar/options");
    m_Game.Wait(1);
    std::vector<ButtonSpot> flags = m_Game.Buttons();
    // Leaves only the buttons with "languages/" somewhere in their path, so that the tap below
    // cannot hit another option.
    std::erase_if(flags, [](const ButtonSpot& button) { return button.path.find("languages/") == std::string::npos; });
    if (flags.empty())
        return;
    m_Game.Tap(flags[Below(static_cast<int>(flags.size()))].at);
    // The question gets one second to come; without it the move ends here.
    if (m_Game.WaitUntil([this] { return m_Game.CanTap("language-change/yes"); }, 1))
        m_Game.Tap("language-change/yes");
}

void Monkey::CheckFrame()
{
    if (++m_Frames % DrawEvery == 0)
        m_Game.Draw();
    // Both tests stop at the first fault, so that later ones that may follow from it do not
    // replace it.
    if (m_Fault.empty())
        m_Fault = CurrencyFault();
    if (m_Fault.empty() && !Log::Errors().empty())
        m_Fault = "the game logged: " + Log::Errors().front();
}

void Monkey::CheckNotStuck()
{
    // Walking to the goal runs frames, and CheckFrame may have found a fault on the way; that one
    // is kept. The result is handed back so that the chain below stops at the first goal missed.
    const auto expect = [this](bool hasArrived, std::string_view goal) {
        if (!hasArrived && m_Fault.empty())
            m_Fault = fmt::format("stuck: the player cannot {}", goal);
        return hasArrived;
    };
    if (!expect(m_Finder.RollATaco(), "roll a taco"))
        return;
    Note("(the player can roll)");
    if (OneIn(3) && expect(m_Finder.VisitCity(), "reach the city")
        && expect(m_Finder.OpenOptions(), "open the options"))
        Note("(the player came through the city to the options)");
}

std::string Monkey::Report()
{
    std::vector<std::string> buttons;
    for (const ButtonSpot& button : m_Game.Buttons())
        buttons.push_back(button.path);
    // The screen is described as it stands now. A fault found in mid-move is reported only after
    // that move and its pause have run out, so this can be some frames later.
    const Node* middle = m_Game.NodeAt(m_Game.ScreenSize() / 2);
    return fmt::format("{}\nlast moves, by frame:\n  {}\nbuttons: {}\ntexts: {}\nin the middle: {}", m_Fault,
                       fmt::join(m_Trail, "\n  "), fmt::join(buttons, " "), fmt::join(m_Game.Texts(), " | "),
                       middle ? middle->Path() : "nothing");
}

void Monkey::Note(std::string_view move)
{
    // The trail freezes at the fault, so it ends with the moves that led there.
    if (!m_Fault.empty())
        return;
    m_Trail.push_back(fmt::format("{} {}", m_Frames, move));
    Log::Info("monkey: {}", m_Trail.back());
    if (m_Trail.size() > TrailLength)
        m_Trail.pop_front();
}

void Monkey::Pause()
{
    m_Game.Wait(OneIn(3) ? Between(0, 0.25) : Between(0.25, 0.9));
}

Vec2 Monkey::AnySpot()
{
    const Vec2 size = m_Game.ScreenSize();
    // A braced list is evaluated from left to right, so x is drawn before y with every compiler.
    return {static_cast<float>(Between(0, size.x)), static_cast<float>(Between(0, size.y))};
}

// The standard distributions differ between libraries, and a seed must give the same moves everywhere.
int Monkey::Below(int limit)
{
    // Gives 0 to limit - 1: a raw 17 with a limit of 5 gives 2. The limit must be above zero, or
    // this divides by zero; hence the callers look for an empty list first.
    return static_cast<int>(m_Random() % unsigned(limit));
}

double Monkey::Between(double least, double most)
{
    // Both ends can come up: a raw 0 gives `least` and the generator's maximum gives `most`.
    return std::lerp(least, most, static_cast<double>(m_Random()) / static_cast<double>(std::mt19937::max()));
}

} // namespace zanto::harness
