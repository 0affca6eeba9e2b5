#pragma once

#include "engine/component.h"

#include <functional>

namespace zanto {
class PointingHand;
}

namespace zanto::scene {

// Keeps a lesson's hand on its button wherever that is drawn, and out of sight while a touch would not reach it. So a
// hand never points through a pop-up, nor at a screen that the player has left.
class HandAnchor : public Component {
public:
    // Whether the hand is on the screen, and the spot it points at, in units from the screen's centre.
    bool IsPointing() const { return m_Pointing; }
    Vec2 Spot() const;

    PointingHand* hand = nullptr;
    Button* target = nullptr;
    // Frames the target, which keeps the place while the hand rests unseen between two taps.
    Node* ring = nullptr;
    // For a gesture without a button: tells when it can be made. For a button, when the lesson wants it tapped.
    std::function<bool()> isPossible;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    bool FollowTarget();

    CanvasGroup* m_Group = nullptr;
    bool m_Pointing = false;
};

} // namespace zanto::scene
