#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// A piece of the combo's blaze with several pictures to choose from.
class ComboPart : public Component {
public:
    void ChangeSpriteTo(int index);

    Image* m_Renderer = nullptr;
    std::vector<Sprite> m_Sprites;
};

} // namespace zanto
