#pragma once

// The grid a node's picture is drawn through sits beside the node; the renderer's drawing
// hook still names it here.
#include "engine/nodes/GridBase.h"
