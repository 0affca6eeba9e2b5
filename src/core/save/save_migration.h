#pragma once

#include <string_view>

// A game saved in the first format cannot be played on. It is traded for bonuses, which a tutorial hands out later.
namespace zanto {

bool IsFirstFormatSave();

// Empties the store and writes the loyalty keys in the old game's place.
void ClearSaveNGiveLoyaltyBonuses();

// What an old taco balance is worth: a chili coin for every hundred million begun.
int TacosToChilicoins(std::string_view tacos);

} // namespace zanto
