/*
 * Writes the offset every frame, so a changed m_MaterialOffset shows without a call.
 */
#include "economy/sky/editor_material_offset.h"

#include "engine/engine.h"

namespace zanto {

void EditorMaterialOffset::OnFrame(float /*dt*/)
{
    m_Mat->SetVector("_MainTex_Offset", {0, m_MaterialOffset});
}

} // namespace zanto
