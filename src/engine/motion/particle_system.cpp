/*
 * Keeps only a birth time, an origin and a seed for each particle, and works out its place, size
 * and colour afresh at every draw. OnFrame turns the rate into whole particles, Emit clears out
 * the dead and adds new ones, and Draw replays each seed. Emit, IsPlaying and Draw all take the
 * life as the first roll of a seed, and must agree on that.
 */
#include "engine/motion/particle_system.h"

#include "engine/node.h"
#include "engine/world.h"

namespace zanto {
namespace {

// A small generator: a particle's traits are drawn again from its seed whenever it is painted.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_State(seed) { }

    std::uint32_t Next()
    {
        // Relies on unsigned arithmetic wrapping around. The state moves by a fixed step and only
        // the result is mixed.
        std::uint32_t mixed = m_State += 0x9e3779b9;
        mixed = (mixed ^ mixed >> 16) * 0x85ebca6b;
        mixed = (mixed ^ mixed >> 13) * 0xc2b2ae35;
        return mixed ^ mixed >> 16;
    }
    // The upper 24 bits fit a float exactly, so the share stays below 1.
    float Roll(Spread spread) { return Lerp(spread.from, spread.to, static_cast<float>(Next() >> 8) / (1 << 24)); }
    template <class T>
    T Pick(const std::vector<T>& choices)
    {
        return choices.empty() ? T{} : choices[PickIndex(choices.size())];
    }
    // Below `count`, or 0 when there is nothing to pick.
    std::size_t PickIndex(std::size_t count) { return count == 0 ? 0 : Next() % count; }

private:
    std::uint32_t m_State;
};

// With fadeIn 0.2 and fadeOut 0.3, opacity is 0.5 at share 0.1 and again at 0.85. A fade of zero
// is left out, which also avoids dividing by it.
float Opacity(const ParticleSettings& settings, float share)
{
    const float in = settings.fadeIn > 0 ? share / settings.fadeIn : 1;
    const float out = settings.fadeOut > 0 ? (1 - share) / settings.fadeOut : 1;
    return Clamp01(std::min(in, out));
}

} // namespace

// The seed comes from the node's path, so the node must be reachable during construction, and
// systems at different paths get different particles.
ParticleSystem::ParticleSystem(ParticleSettings initial)
    : settings(std::move(initial)), m_Seed(std::uint32_t(std::hash<std::string>{}(GetNode().Path())))
{
}

void ParticleSystem::OnCreate()
{
    if (settings.playsOnCreate)
        Play();
}

void ParticleSystem::Play()
{
    // A burst without a rate does not count as emitting, so IsPlaying turns false once its
    // particles have died.
    m_Emitting = settings.rate > 0 || settings.burst == 0;
    m_Elapsed = 0;
    Emit(settings.burst);
}

void ParticleSystem::StopAndClear()
{
    Stop();
    Clear();
}

void ParticleSystem::Emit(int count)
{
    const double now = Time::Now();
    // Dead particles stay in the list until the next Emit, which is why Draw and IsPlaying check
    // ages themselves. Clearing them first makes room under the limit.
    std::erase_if(m_Particles, [&](const Particle& particle) {
        return now - particle.born >= Dice(particle.seed).Roll(settings.life);
    });
    // Particles beyond the limit are dropped, not put off until later.
    for (int i = 0; i < count && std::ssize(m_Particles) < settings.limit; ++i) {
        m_Seed = Dice(m_Seed).Next();
        m_Particles.push_back({now, GetNode().Position(), m_Seed});
    }
}

bool ParticleSystem::IsPlaying() const
{
    return m_Emitting || std::ranges::any_of(m_Particles, [&](const Particle& particle) {
               return Time::Now() - particle.born < Dice(particle.seed).Roll(settings.life);
           });
}

void ParticleSystem::OnFrame(float dt)
{
    if (!m_Emitting)
        return;
    // Carries fractions over: 2.5 owed emits 2 and leaves 0.5 for the next frame.
    m_Owed += settings.rate * dt;
    if (const int count = static_cast<int>(m_Owed); count > 0) {
        m_Owed -= static_cast<float>(count);
        Emit(count);
    }
    m_Elapsed += dt;
    m_Emitting = settings.duration <= 0 || m_Elapsed < settings.duration;
}

void ParticleSystem::Draw(Painter& painter, const Rect&) const
{
    const double now = Time::Now();
    m_Drawn.clear();
    for (const Particle& particle : m_Particles) {
        // The rolls below must keep their order and must not depend on age, or a particle would
        // change its traits in flight.
        Dice dice(particle.seed);
        const float age = static_cast<float>(now - particle.born);
        const float share = age / dice.Roll(settings.life);
        if (share >= 1)
            continue;

        // Distance under a speed that decays exponentially. It levels off at speed / drag: 100
        // with a drag of 2 never gets beyond 50 units.
        const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
        Vec2 at{dice.Roll({-0.5f, 0.5f}) * settings.area.x, dice.Roll({-0.5f, 0.5f}) * settings.area.y};
        const Vec2 heading = Vec2::FromDegrees(dice.Roll(settings.direction));
        at += heading * (dice.Roll(settings.speed) * coasted) + settings.gravity * (age * age / 2);
        // The sway grows over the first third of a second, so that particles do not start beside
        // their birthplace.
        at.x += settings.sway * std::sin(age * 5 + dice.Roll({0, 2 * Pi})) * Clamp01(age * 3);
        // Drawing is in the node's space, so particles follow by themselves. Adding origin minus
        // position undoes the move: from x = 10 to 30 it shifts them by -20.
        if (!settings.followsNode)
            at += particle.origin - GetNode().Position();

        const std::size_t pick = dice.PickIndex(settings.sprites.size());
        const Sprite sprite = settings.sprites.empty() ? Sprite() : settings.sprites[pick];
        // Scales the longer side to 1: a 40 by 20 sprite gives (1, 0.5), which `size` then
        // multiplies.
        const Vec2 shape = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2{1, 1};
        const float size = dice.Roll(settings.size) * Lerp(1, settings.endScale, share);
        const float startAngle = dice.Roll(settings.rotation);
        const float angle = startAngle + dice.Roll(settings.spin) * age;
        Color tint = dice.Pick(settings.colors) * color;
        tint.a *= Opacity(settings, share);
        if (!settings.inAnyOrder)
            painter.Turned(sprite, at, shape * size, angle, tint, settings.ink);
        else
            m_Drawn.push_back({pick, size, sprite, at, shape * size, angle, tint});
    }
    // Alike ones in a row share their draws: each size of a sprite has a copy of its own.
    std::ranges::sort(m_Drawn, {}, [](const Drawn& drawn) { return std::pair(drawn.pick, drawn.size); });
    // Runs after all particles are collected, and stays empty unless inAnyOrder is set; otherwise
    // they were painted above in order of birth.
    for (const Drawn& drawn : m_Drawn)
        painter.Turned(drawn.sprite, drawn.at, drawn.extent, drawn.angle, drawn.tint, settings.ink);
}

} // namespace zanto
