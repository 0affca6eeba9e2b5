/*
 * Hands the text to the label, and drops it when none is set.
 */
#include "core/effects/text_mesh_animated.h"

#include "engine/widgets/label.h"

namespace zanto {

void TextMeshAnimated::SetText(std::string_view text)
{
    if (m_ThisText)
        m_ThisText->SetText(text);
}

} // namespace zanto
