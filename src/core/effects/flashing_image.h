#pragma once

#include "engine/component.h"

namespace zanto {

// Draws the eye to an image by switching it between two colours.
class FlashingImage : public Component {
public:
    void Flash(bool on);
    void SetImg(Image* img) { m_Img = img; }

    Image* m_Img = nullptr;
    Image* m_ExtraImg = nullptr; // optional; joins in only now and then
    Color m_FlashFrom{1, 1, 1, 1};
    Color m_FlashTo{0.75f, 0.75f, 0.75f, 1};
    float m_flashInterval = 0.6f;
    bool m_isFlashing = false;
    int m_ChangesToIgnoreInExtraImg = 4; // the extra image takes every so-manyth flash

protected:
    void OnFrame(float dt) override;

private:
    void ShowBaseColor();
    void ShowFlashColor();

    float m_ETA = 0;
    bool m_color = true; // the next change is to the base colour
    int m_CurIgnore = 0;
};

} // namespace zanto
