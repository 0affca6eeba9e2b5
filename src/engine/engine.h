#pragma once

// The whole engine, for sources. Headers include engine/component.h instead.

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/table.h"
#include "engine/component.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/material.h"
#include "engine/draw/mesh.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/trail.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/world.h"

#include <fmt/format.h>
