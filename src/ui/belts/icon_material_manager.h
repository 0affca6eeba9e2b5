#pragma once

#include "core/base/singleton_as_component.h"
#include "core/base/taco_base.h"

namespace zanto {

// The shared look of icons and button backgrounds when enabled, in use and blocked.
class IconMaterialManager : public SingletonAsComponent<IconMaterialManager> {
public:
    void ChangeIconState(Image* img, EnableState state, bool enabled) const;
    void ChangeWorldIconState(Image* img, EnableState state, bool enabled) const;
    void ChangeBGState(Image* img, EnableState state) const;
    // The same, for a button that wears a look of its own while it is blocked; an empty one takes the shared look.
    void ChangeBGState(Image* img, EnableState state, const Sprite& blockedLook) const;

    Material* m_PurpleMaterial = nullptr;
    Material* m_GrayMaterial = nullptr;
    Color m_NormalColor{1, 1, 1, 1};
    Color m_PurpleColor{1, 1, 1, 1};
    Color m_GrayColor{1, 1, 1, 1};
    Color m_GrayColorWorld{0, 0.9791f, 1, 0.3254f};

private:
    void ApplyLook(Image& img, EnableState state, bool enabled, Color gray) const;
};

} // namespace zanto
