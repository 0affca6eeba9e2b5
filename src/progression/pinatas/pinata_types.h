#pragma once

#include "engine/base/enums.h"

namespace zanto {

// Normal ones fill up on the taco screen, golden ones carry the store's boosts, and the hut's reward a quest.
enum class PinataType { Normal, Golden, Choza };

// The two lists run in parallel; a value indexes the weights, texts and pictures of its prize.
enum class NPinataPrize { ZantaSalsa, ZantoTaco, Fiesta, Chilicoins, ZantoTip, ChefUpgrade };
constexpr auto NamesOf(NPinataPrize)
{
    using enum NPinataPrize;
    return std::to_array<MemberName<NPinataPrize>>({{ZantaSalsa, "ZantaSalsa"},
                                                    {ZantoTaco, "ZantoTaco"},
                                                    {Fiesta, "Fiesta"},
                                                    {Chilicoins, "Chilicoins"},
                                                    {ZantoTip, "ZantoTip"},
                                                    {ChefUpgrade, "ChefUpgrade"}});
}
enum class SPinataPrize { SZantaSalsa, SZantoTaco, SFiesta, SChilicoins, SZantoTip, SChefUpgrade };
constexpr auto NamesOf(SPinataPrize)
{
    using enum SPinataPrize;
    return std::to_array<MemberName<SPinataPrize>>({{SZantaSalsa, "SZantaSalsa"},
                                                    {SZantoTaco, "SZantoTaco"},
                                                    {SFiesta, "SFiesta"},
                                                    {SChilicoins, "SChilicoins"},
                                                    {SZantoTip, "SZantoTip"},
                                                    {SChefUpgrade, "SChefUpgrade"}});
}

enum class BoostPrize { NewDawn, ZantoTaco, Fiesta, Carnaval };
constexpr auto NamesOf(BoostPrize)
{
    using enum BoostPrize;
    return std::to_array<MemberName<BoostPrize>>(
        {{NewDawn, "NewDawn"}, {ZantoTaco, "ZantoTaco"}, {Fiesta, "Fiesta"}, {Carnaval, "Carnaval"}});
}

} // namespace zanto
