#pragma once

#include "engine/component.h"

namespace zanto {

// Small components that each rescale one element from the proportions of the screen or of a canvas. On a screen of
// the reference proportions, 320 by 568, none of them changes anything. An unset rectangle means the own node.

// Narrows a canvas to the screen's proportions and publishes the factor for touch input.
class UICanvasScale : public Component {
public:
    Vec2 m_BaseResolution{320, 568};
    Node* m_RectTransform = nullptr;
    float conversionRate = 1;
    bool m_ChangePosition = false;

protected:
    void OnFirstFrame() override;
};

// Narrows a scroll view to the screen's proportions.
class UIScrollHelper : public Component {
public:
    Node* m_RectTransform = nullptr;

protected:
    void OnFirstFrame() override;
};

// Narrows its node to the screen's proportions and moves it towards the centre by as much.
class UIWidthHelper : public Component {
protected:
    void OnFirstFrame() override;
};

// Stands at a height that follows its own scale, and a frame later brings a target level with it.
class UIHeightHelper : public Component {
public:
    float m_BaseHeight = 0;
    Node* m_Target = nullptr;

protected:
    void OnFirstFrame() override;

private:
    Routine AlignTarget();
};

// Puts a target at a height that follows how much a camera sees.
class HeightHelper : public Component {
public:
    float m_BaseHeight = 0;
    Node* m_Target = nullptr;
    Camera* m_Camera = nullptr;
    float m_BaseOrtographicSize = 284; // half the height seen on the reference screen

protected:
    void OnFirstFrame() override;
};

// Scales the guide with the width of his canvas.
class UIDorvoScale : public Component {
public:
    float m_DorvoWidth = 250;
    Node* m_CanvasRect = nullptr;
    bool m_PositionMultiplied = false;
    bool m_manualScale = false;

protected:
    void OnFirstFrame() override;

private:
    static constexpr float m_scaleMultiplier = 0.75f;
};

// Scales a picture with the width of its canvas, within limits.
class UIImageScale : public Component {
public:
    Routine WaitAndResize(float duration);

    float m_BaseScale = 1;
    float m_MinScale = 1;
    float m_MaxScale = 1.5f;
    Vec2 m_BaseResolution{320, 568};
    Node* m_CanvasRect = nullptr;
    Node* m_RectTransform = nullptr;

protected:
    void OnFirstFrame() override { Resize(); }

private:
    void Resize();
};

// Scales the loading picture with the screen's proportions, before the first frame is drawn.
class UILoadingScale : public Component {
public:
    Vec2 m_BaseRes{320, 568};
    float m_BaseScale = 1;
    Node* m_Target = nullptr;

protected:
    void OnCreate() override;
};

// Keeps a button's height and level in inverse proportion to its parent's width, until that width settles.
class UIJadeButton : public Component {
public:
    Node* m_ParentCanvas = nullptr;
    Node* m_ThisCanvas = nullptr;
    float m_StartWidth = 320;

protected:
    void OnFrame(float dt) override;
};

} // namespace zanto
