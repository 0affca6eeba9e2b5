#pragma once

#include <string>

namespace zanto {

// The JSON record in which earlier versions kept their cloud backup.
struct LegacySaveData {
    std::string ZantoTaco_GameSave; // a save string in Base64
};

} // namespace zanto
