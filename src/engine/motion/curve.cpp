/*
 * Maps progress between two keys to eased progress, and evaluates a curve by sampling its keys.
 */
#include "engine/motion/curve.h"

#include "engine/motion/keys.h"

namespace zanto {
namespace {

// A fall and three ever smaller rebounds, each a parabola.
float Bounced(float t)
{
    constexpr float pull = 7.5625f;
    constexpr float span = 2.75f;
    const auto arc = [&](float middle, float floor) {
        return pull * (t - middle / span) * (t - middle / span) + floor;
    };
    if (t < 1 / span)
        return arc(0, 0);
    // At t = 0.5 this arc gives 0.7656, just above its floor of 0.75.
    if (t < 2 / span)
        return arc(1.5f, 0.75f);
    return t < 2.5f / span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t)
{
    // Every ease meets both ends exactly. Hold relies on it: it gives 0 in between and 1 only at
    // the end.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Past the middle the factor turns negative and the result exceeds 1: at t = 0.5 it is 1.0875.
    case Ease::Back: return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Bounce: return Bounced(t);
    case Ease::Elastic: return 1 - std::exp(-7 * t) * std::cos(t * 6.5f * Pi);
    case Ease::Hold: break;
    }
    return 0;
}

float Curve::Evaluate(float time) const
{
    return m_Keys.empty() ? time : Sample(m_Keys, time);
}

} // namespace zanto
