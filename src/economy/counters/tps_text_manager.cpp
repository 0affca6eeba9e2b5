/*
 * Gains are shown as flights from a pool that OnCreate builds, plus one flight kept apart for
 * tips. ActivateText picks a flight and its target, Launch sets its path and colour, and OnFrame
 * has Advance move it on and Draw place it. A flight counts as free when its active flag is off,
 * so the pool must be built before the first gain.
 */
#include "economy/counters/tps_text_manager.h"

#include "core/state/game_data.h"
#include "engine/engine.h"

#include <algorithm>

namespace zanto {
namespace {

float EaseInOut(float t, float power)
{
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 * (1 - t), power) / 2;
}

} // namespace

void TPSTextManager::OnCreate()
{
    for (const TextView& view : m_TextArray)
        m_Flights.push_back({view, m_Delay, m_Duration});
    m_TipFlight = {m_PiggyObject, m_PiggyDelay, m_PiggyDuration};

    // No flight is active yet, so this first drawing only hides the nodes.
    for (const Flight& flight : m_Flights)
        Draw(flight);
    Draw(m_TipFlight);
}

void TPSTextManager::ActivateText(double amount, int sprite, Vec2 tacoPos)
{
    // There is a single tip flight, so a tip that comes during another restarts it.
    if (sprite == Tip) {
        Launch(m_TipFlight, amount, tacoPos, *m_TargetPiggybank);
        return;
    }
    const auto flight = std::ranges::find(m_Flights, false, &Flight::active);
    if (flight == m_Flights.end())
        return;
    const Sprite taco = GameData::Instance->m_TacoClonerActivated ? m_TacoDoubledSprite : m_TacoSprite;
    flight->view.icon->sprite = sprite == ChiliCoins ? m_ChiliCoin : taco;
    Launch(*flight, amount, tacoPos, sprite == ChiliCoins ? *m_TargetChilicoin : *m_TargetLocation);
}

void TPSTextManager::Launch(Flight& flight, double amount, Vec2 from, const Node& target)
{
    const auto scatter = [this] { return Random::Real(-m_TortillaRadius, m_TortillaRadius); };
    flight.start = Dot(from, from) < 1e-10f ? m_PositionOffset + Vec2{scatter(), scatter()} : from;
    // Measured once at launch: a target that moves later is not followed.
    flight.distance = target.WorldPosition() - flight.start;
    flight.held = 0;
    flight.progress = 0;
    flight.color = m_ColorsForText[Random::Int(0, static_cast<int>(m_ColorsForText.size()))];
    flight.active = true;
    flight.view.label->SetText(To4DFormat(amount));
    Draw(flight);
}

void TPSTextManager::OnFrame(float dt)
{
    for (Flight& flight : m_Flights)
        Advance(flight, dt);
    Advance(m_TipFlight, dt);
}

void TPSTextManager::Advance(Flight& flight, float dt) const
{
    if (!flight.active)
        return;
    flight.held += dt;
    if (flight.held < flight.delay)
        return;
    flight.progress += dt / flight.duration;
    // Draw must come after this, because it is what hides the node of a flight that has just
    // ended.
    flight.active = flight.progress < 1;
    Draw(flight);
}

// The two axes ease differently, which bends the flight into an arc.
void TPSTextManager::Draw(const Flight& flight) const
{
    flight.view.node->SetActive(flight.active);
    if (!flight.active)
        return;
    const float t = flight.progress;
    const float alpha = 1 - t * t * t * t;
    flight.view.node->SetWorldPosition(flight.start + flight.distance * Vec2{EaseInOut(t, 4), EaseInOut(t, 2)});
    flight.view.label->color = flight.color.WithAlpha(alpha);
    flight.view.icon->color = m_DefaultColor.WithAlpha(alpha);
}

} // namespace zanto
