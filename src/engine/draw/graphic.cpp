/*
 * A new graphic takes over its node's graphic role, logging an error if it displaces another.
 */
#include "engine/draw/graphic.h"

#include "engine/base/log.h"
#include "engine/node.h"

namespace zanto {

Graphic::Graphic()
{
    if (std::exchange(GetNode().roles.graphic, this))
        Log::Error("{} has two graphics", GetNode().Path());
}

} // namespace zanto
