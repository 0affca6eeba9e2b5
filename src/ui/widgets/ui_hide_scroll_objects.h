#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// Switches off the pictures and texts of a strip item while it is off the side of the screen.
class UIHideScrollObjects : public Component {
public:
    Node* m_RectTransform = nullptr;
    std::vector<Image*> m_Images;
    std::vector<Label*> m_Texts;
    float m_Limit = 10;

protected:
    void OnFrame(float dt) override;

private:
    bool m_Shown = true;
};

} // namespace zanto
