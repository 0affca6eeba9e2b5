#pragma once

#include "tutorials/guide/pointing_hand.h"

namespace zanto {

class FlashingImage;

// The hand that taps a button, and can make it flash.
class ManoTap : public PointingHand {
public:
    ManoTap();

    void Display(bool show, bool forceDisable = false);

    FlashingImage* m_FlashingScript = nullptr; // optional

private:
    void Perform(Phase phase, float progress) override;
};

} // namespace zanto
