/*
 * Gives icons and button backgrounds the look of their state by writing the image's material,
 * color or sprite. No image's state is remembered here, so callers must ask again when one
 * changes.
 */
#include "ui/belts/icon_material_manager.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"

namespace zanto {

void IconMaterialManager::ChangeIconState(Image* img, EnableState state, bool enabled) const
{
    ApplyLook(*img, state, enabled, m_GrayColor);
}

void IconMaterialManager::ChangeWorldIconState(Image* img, EnableState state, bool enabled) const
{
    ApplyLook(*img, state, enabled, m_GrayColorWorld);
}

// The enabled flag swaps the colors: an Enabled icon is normal with true and gray with false, an
// InUse one the reverse. Blocked ignores it.
void IconMaterialManager::ApplyLook(Image& img, EnableState state, bool enabled, Color gray) const
{
    img.takesTouches = false;
    switch (state) {
    case EnableState::Enabled:
        img.material = nullptr;
        img.color = enabled ? m_NormalColor : gray;
        break;
    case EnableState::InUse:
        img.material = m_GrayMaterial;
        img.color = enabled ? gray : m_NormalColor;
        break;
    case EnableState::Blocked:
        img.material = m_PurpleMaterial;
        img.color = m_PurpleColor;
        break;
    }
}

void IconMaterialManager::ChangeBGState(Image* img, EnableState state) const
{
    // Indexed by EnableState, so a further state would need an entry of its own.
    static constexpr std::array ButtonColorByState{9, 4, 5};
    img->sprite = SpriteResources::Instance->m_ButtonColors[ButtonColorByState[Index(state)]];
}

void IconMaterialManager::ChangeBGState(Image* img, EnableState state, const Sprite& blockedLook) const
{
    if (state == EnableState::Blocked && blockedLook)
        img->sprite = blockedLook;
    else
        ChangeBGState(img, state);
}

} // namespace zanto
