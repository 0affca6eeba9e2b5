#pragma once

#include "engine/component.h"

namespace zanto {

// Holds a material's main texture at a vertical offset, so that an animation or a designer can slide it.
class EditorMaterialOffset : public Component {
public:
    Material* m_Mat = nullptr;
    float m_MaterialOffset = 0;

protected:
    void OnFrame(float dt) override;
};

} // namespace zanto
