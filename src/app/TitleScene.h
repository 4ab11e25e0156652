#pragma once

namespace engine {
class Scene;
}

// The scene the splash's play button leads to: the only place that names it.
engine::Scene* titleScene();
