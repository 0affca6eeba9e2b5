#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

class Painter;

// The taco screen's scrolling backdrop. It blends from an idle picture to a livelier twin during a combo, moves on to
// the next pair every hundred seconds, and gives way to an event's picture.
class BackgroundController : public Component, public Single<BackgroundController> {
public:
    void SetActive(bool active) { m_IsActive = active; }
    void UpdateTick();
    void CheckCycle(float dt);

    // Each answers whether a cross-fade started.
    bool TrySetTransition(bool toIdle);
    bool SetTransition(bool toIdle);
    bool TrySetEffectBegin(bool isGood) { return SetEffectTransition(isGood); }
    bool TrySetEffectEnd(bool toIdle) { return SetEffectEndTransition(toIdle); }
    bool SetEffectTransition(bool isGood);
    bool SetEffectEndTransition(bool toIdle);

    // The shader for m_Material.
    static void Paint(Painter& painter, const Material& material, const Image& image, const Rect& rect);

    Material* m_Material = nullptr;
    bool m_IsIdle = true;
    std::vector<Sprite> m_IdleTextures;
    std::vector<Sprite> m_ActivityTextures;
    Sprite m_GoodEffectTexture;
    Sprite m_BadEffectTexture;
    float m_TimeToTransition = 1;
    float m_CyclicTexturesTime = 100;
    int m_Tiling = 1;
    // Texture widths per second
    Vec2 m_TextureSpeeds{};
    bool m_MoveHorz = true;
    bool m_MoveVert = true;

    bool m_IsActive = true;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    static constexpr int ticks = 100;

    const std::vector<Sprite>& Pictures() const { return m_IsIdle ? m_IdleTextures : m_ActivityTextures; }
    void FadeTo(Sprite picture);
    void Blend(float dt);
    void Scroll(float dt);

    int curTicks = 0;
    int texIdx = 0;
    float m_Lerp = 0;
    bool m_Transitioning = false;
    bool m_IsEvent = false;
    Sprite m_DestTex;
    Vec2 m_uvOffset{};
    float ETA_Cycle = 0;
};

} // namespace zanto
