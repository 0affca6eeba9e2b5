#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <vector>

namespace zanto {

// The sky, skyline and light of one block, cross-faded through the four phases of its restaurant's day.
class SkyController : public TacoBase {
public:
    // Kinds of building, which differ in their windows.
    static constexpr int Ordinary = 0;
    static constexpr int Prestiged = 1;
    static constexpr int Skinned = 2;

    void DoTransition(int to, int typeOfRestaurant);
    void EnableWindows(int type);

    Image* m_SkySpriteBase = nullptr;
    Image* m_SkySpriteTrans = nullptr;
    Image* m_CitySpriteBase = nullptr;
    Image* m_CitySpriteTrans = nullptr;
    Image* m_SkyBottomColor = nullptr;
    LandscapeType m_SkyType = LandscapeType::CAMPO;
    LandscapeType m_CityType = LandscapeType::CAMPO;
    LandscapeFloorType m_FloorType = LandscapeFloorType::PASTO;
    Node* m_RestaurantBlock = nullptr;
    // Everything that takes the phase's tint.
    std::vector<Image*> m_LightningDependencies;
    std::vector<Image*> m_Windows;
    std::vector<Image*> m_PrestigeWindows;

protected:
    void OnCreate() override;

private:
    static constexpr float m_TransitionTime = 1;

    Routine CrossFade();

    int m_CurIndex = 0;
    Sprite m_TransitionTargetSky;
    Sprite m_TransitionTargetCity;
    bool m_Transitioning = false;
};

} // namespace zanto
