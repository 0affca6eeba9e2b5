#pragma once

#include <string>

namespace zanto {

// The seeds that a ritual would yield now, as every screen shows them: with the perks, before the talisman's doubling.
double RitualYield();

// The inline seed icon, which is the double one for the owner of the seed talisman.
std::string SeedIcon();

// The icon followed by the amount.
std::string SeedText(double seeds);

// The next ritual's yield as the statue shows it.
std::string StatueSeedText();

} // namespace zanto
