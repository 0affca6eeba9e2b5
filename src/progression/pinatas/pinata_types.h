#pragma once

namespace zanto {

// Normal ones fill up on the taco screen, golden ones carry the store's boosts, and the hut's reward a quest.
enum class PinataType { Normal, Golden, Choza };

// The two lists run in parallel; a value indexes the weights, texts and pictures of its prize.
enum class NPinataPrize { ZantaSalsa, ZantoTaco, Fiesta, Chilicoins, ZantoTip, ChefUpgrade };
enum class SPinataPrize { SZantaSalsa, SZantoTaco, SFiesta, SChilicoins, SZantoTip, SChefUpgrade };

enum class BoostPrize { NewDawn, ZantoTaco, Fiesta, Carnaval };

} // namespace zanto
