#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// The picture at the top of a kitchen tab: the restaurant's chef behind a flickering fire.
class UI_KitchenRest : public Component {
public:
    void SetChef(int restID);
    void DisableChef();

    Image* m_ChefImg = nullptr;
    Image* m_Fire = nullptr;
    std::vector<Sprite> m_FireSprites;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_Time = 0.125f;

    float m_ETA = 0;
    std::size_t m_SpriteIdx = 0;
};

} // namespace zanto
