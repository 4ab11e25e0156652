#pragma once

#include <span>

namespace engine {
class Scene;
}

// Makes a new scene holding one activity.
using ActivityFactory = engine::Scene* (*)();

// The activities in the order of the select screen's icons. Defined with the activities
// (src/activities/ActivityList.cpp): they lead back to the select screen, so the
// screens name them only through this list.
extern const std::span<const ActivityFactory> kActivityFactories;
