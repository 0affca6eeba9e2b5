#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// The torn map that the map gifts put together.
class MapToXibalba : public Component {
public:
    void HideMap();
    void DisplayPieces(int amount);

    Image* m_MapBG = nullptr;
    std::vector<Image*> m_MapPieces;
};

} // namespace zanto
