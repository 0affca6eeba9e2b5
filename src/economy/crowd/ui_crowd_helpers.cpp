/*
 * Moves the node to m_BaseHeight on creation; nothing here repeats it later.
 */
#include "economy/crowd/ui_crowd_helpers.h"

#include "engine/engine.h"

namespace zanto {

void UICrowdHelpers::OnCreate()
{
    GetNode().SetY(m_BaseHeight);
}

} // namespace zanto
