/*
 * Enters each control in its node's roles, where touches look for it, and works out whether it may
 * be used.
 */
#include "engine/widgets/control.h"

#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/node.h"

namespace zanto {

Control::Control()
{
    Node::Roles& roles = GetNode().roles;
    roles.control = this;
    if (roles.graphic)
        roles.graphic->takesTouches = true;
}

bool Control::IsUsable() const
{
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->roles.group;
        // One enabled group that is not interactable locks everything below it, at any depth; a
        // disabled group locks nothing.
        if (group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return interactable && IsActiveAndEnabled();
}

} // namespace zanto
