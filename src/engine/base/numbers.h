#pragma once

#include <string>

// Number texts that read the same in every locale. Halves round away from zero, and digits after the fifteenth
// significant one are zeros.
namespace zanto {

// ToFixed(2.5) is "3"; ToFixed(0.125, 2) is "0.13".
std::string ToFixed(double value, int decimals = 0);

// ToPercent(0.125) is "13%".
std::string ToPercent(double share, int decimals = 0);

// The whole part of `value`, saturated to the range of int; 0 for NaN.
int SaturateToInt(double value);

} // namespace zanto
