/*
 * Rounds numbers in decimal by cutting a string of fifteen significant digits, so both text
 * functions share one rounding rule.
 */
#include "engine/base/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zanto {
namespace {

void AddOne(std::string& digits)
{
    // Carries from the right: "129" becomes "130", while "99" runs out of digits and becomes
    // "100".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// Works on the fifteen decimal digits, not on the binary value, so that 0.145 as a percentage is the half it looks
// like.
std::string ShiftedToFixed(double value, int shift, int decimals)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");

    const std::string scientific = fmt::format("{:.14e}", std::abs(value));
    const std::string significant = scientific.substr(0, 1) + scientific.substr(2, 14);
    // The number of digits before the cut. For 0.145 as a percentage the exponent is -1, so -1 + 1
    // + 2 + 0 = 2 keeps "14", and the 5 behind it rounds that up to "15".
    const int kept = std::stoi(scientific.substr(17)) + 1 + shift + decimals;

    std::string digits = significant;
    digits.resize(std::max(kept, 0), '0');
    // With no digits kept the first can still round up, as 0.5 does to 1; a negative count means
    // the value is too small to round up.
    if (kept >= 0 && kept < std::ssize(significant) && significant[kept] >= '5')
        AddOne(digits);

    digits.erase(0, digits.find_first_not_of('0'));
    // Tested after the leading zeros are gone, so -0.4 gives "0" without a sign.
    const bool negative = value < 0 && !digits.empty();
    if (std::ssize(digits) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, ".");
    return negative ? "-" + digits : digits;
}

} // namespace

std::string ToFixed(double value, int decimals)
{
    return ShiftedToFixed(value, 0, decimals);
}

std::string ToPercent(double share, int decimals)
{
    return ShiftedToFixed(share, 2, decimals) + "%";
}

int SaturateToInt(double value)
{
    using Range = std::numeric_limits<int>;
    // Converting a double outside int's range is undefined, hence the clamp; NaN would slip
    // through it and is handled first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Range::min(), Range::max()));
}

} // namespace zanto
