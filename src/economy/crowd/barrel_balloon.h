#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// One flag of a pedestal: it waves with its item's picture, and falls off when the slot empties.
class BarrelBalloon : public Component {
public:
    // Neither waving nor falling.
    void Startup();
    void StartVisible();
    void MakeInvisible();
    bool IsActive() const { return m_isActive; }

    void SetIngredientFlag(int visualIdx);
    void SetRelicFlag(int visualIdx);
    void SetFlagColor(Color color);
    void SetRestIndex(int index) { m_CurRestIndex = index; }
    int GetRestIndex() const { return m_CurRestIndex; }

    // Seconds per frame
    float m_FlagAnimationSpeed = 0;
    float m_FlagOffAnimationSpeed = 0;
    Image* i_Flag = nullptr;
    Image* i_FlagDown = nullptr;
    // The crossbar, there only while a flag hangs from it.
    Image* i_Arm = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    void SetActive(bool active);
    void DrawFlag();
    void Wave(float dt);
    void Fall(float dt);

    bool m_isActive = true;
    bool m_IngredientFlag = true;
    int m_FlagVisualIdx = 0;
    int m_CurRestIndex = 0;
    int m_FlagIdx = 0;
    int m_FlagDownIdx = 0;
    float m_ETAFlagAnimation = 0;
    float m_ETAFlagDownAnimation = 0;
};

} // namespace zanto
