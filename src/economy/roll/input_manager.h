#pragma once

#include "engine/component.h"
#include "engine/world.h"

namespace zanto {

class AnimationManager;

// Routes the first touch of every frame: on the taco screen it rolls or throws tacos, in the city it collects the
// centred restaurant or steps to a neighbour. Positions and limits are in pixels, y up.
class InputManager : public Component, public Single<InputManager> {
public:
    void ResizeScreen();

    // One frame of each way to make tacos.
    void StandardTacoInput();
    void TacoTapper();
    void TurboTaco(float cooldown);

    // City taps.
    void SaveIfValidPositionCity(Vec2 position);
    void CompareValidPositionCity(Vec2 position);

    // The band of the screen in which the tortilla answers.
    bool IsValidPosition(float y) const;
    float GetMinYVal() const;
    float GetMaxYVal() const;

    bool IsInputOnProcess() const { return evaluatingTouch; }
    bool OnInput() const;
    float GetInputYVal() const;
    void CalcDebugVel() { m_InputVelocity = 1; }

    Camera* m_PerkCamera = nullptr;
    AnimationManager* m_AnimManager = nullptr;
    Canvas* m_SliderMain = nullptr;
    Vec2 m_BaseResolution{320, 568};
    float m_InputVelocity = 1;

    // Shares of the screen.
    float m_minYTortillaValue = 0.125f;
    // The lower edge while the more-buttons panel is out: the panel's top.
    float m_minYWithMoreButtonsValue = 2.1f * 0.125f;
    float m_maxYTortillaValue = 0.875f;
    float m_maxYTortillaAvisosValue = 0.1f;
    float m_MIN_XCityLMultiplier = 0;
    float m_MAX_XCityLMultiplier = 1;
    float m_MIN_YCityLMultiplier = 0.38f;
    float m_MAX_YCityLMultiplier = 0.7f;

    // Units of the reference canvas.
    float m_BaseRestaurantWidth = 260;
    float m_BaseSeparatorWidth = 10;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    static constexpr float m_TacoTapperCooldown = 0.05f;
    static constexpr float m_TurboTacoCooldown = 0.09f;
    static constexpr float m_TurboTacoCooldownLv2 = 0.05f;
    static constexpr float m_MAXTouchDistance = 15;

    void RouteTacoInput();
    void CityInput();
    bool CityTakesTouches() const;
    bool TryThrow(const Touch& touch, float cooldown);
    bool IsValidTouch(const Touch& touch) const;

    bool evaluatingTouch = false;
    float m_RemainingCooldown = 0;
    Vec2 m_InitialPosition;

    float m_MinYVal = 0;
    float m_MaxYVal = 0;
    float m_MinYValWithMoreButtons = 0;
    float m_MaxWithAlertsYVal = 0;
    float m_RestaurantWidth = 0;
    float m_SeparatorWidth = 0;
    float m_MIN2CityTouchLimitX = 0;
    float m_MAX2CityTouchLimitX = 0;
    float m_MINCityTouchLimitX = 0;
    float m_MAXCityTouchLimitX = 0;
    float m_MINCityTouchLimitY = 0;
    float m_MAXCityTouchLimitY = 0;
};

} // namespace zanto
