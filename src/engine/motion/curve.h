#pragma once

#include <initializer_list>
#include <vector>

namespace zanto {

// How a value travels from one key to the next. Hold keeps the earlier value until the key's time.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Elastic, Hold };

// The eased progress for t in 0..1. Back and Elastic overshoot 1 on the way.
float Eased(Ease ease, float t);

// A value at a time, reached from the previous key with `ease`.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;
};

// A number over time. Outside its keys it keeps the nearest one's value; without keys it is the identity.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Key<float>> keys) : m_Keys(keys) { }
    // From 0 at time 0 to 1 at time 1.
    explicit Curve(Ease ease) : m_Keys{{0, 0}, {1, 1, ease}} { }

    float Evaluate(float time) const;

private:
    std::vector<Key<float>> m_Keys;
};

} // namespace zanto
