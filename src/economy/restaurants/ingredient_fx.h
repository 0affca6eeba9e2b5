#pragma once

#include "engine/component.h"

#include <array>

namespace zanto {

// Shows the items just put into a restaurant's slots bursting over its roof. Each ingredient may shake a happiness
// drop loose. An item is one index: the ingredients' sprites first, then the relics'; -1 is none.
class IngredientFX : public Component, public Single<IngredientFX> {
public:
    void DisplayAt(int restIdx, int ing1, int ing2, int ing3);
    void CalculateHappyDropRnd(int restaurantID);
    static Sprite GetIngredientOrRelicSprite(int idx);
    static bool IsRelic(int idx);

    Node* m_RectT = nullptr;
    std::array<Image*, 3> m_IngredientImgs{};
    std::array<ParticleSystem*, 3> m_IngredientParticles{};
    // From the gloomiest chef to the happiest.
    std::array<float, 6> m_HappynessDropProbabilities{0.9f, 0.7f, 0.45f, 0.2f, 0.1f, 0.0f};
    float m_ShowDelay = 0;
    float m_FireworkDelay = 0;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void HideIcons();
    void Fade(float dt);

    std::array<int, 3> m_IngredientIdxs{-1, -1, -1};
    float m_ShowETA = 0;
    float m_FireworkETA = 0;
    bool m_WaitingForShowDisplay = false;
    bool m_WaitingForFlagFireworks = false;
};

} // namespace zanto
