#pragma once

#include <array>

namespace engine {
class Scene;
}

// Makes a new scene holding one activity.
using ActivityFactory = engine::Scene* (*)();

// The six activities in the order of the select screen's icons. Defined with the
// activities (src/activities/ActivityFactories.cpp): they lead back to the select screen,
// so the screens name them only through this table.
extern const std::array<ActivityFactory, 6> kActivityFactories;
