#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class GridAction;
class Scene;

// A grid effect a transition shows a scene through, moved by the transition's progress
// instead of by the action manager (the scenes of a transition are not running). Takes
// its grid off the scene again when stopped or destroyed, so the scene is left plain.
// The scene is not retained: the transition holds it for longer than its effects.
class SceneEffect {
public:
    explicit SceneEffect(GridAction* action);
    ~SceneEffect();
    SceneEffect(const SceneEffect&) = delete;
    SceneEffect& operator=(const SceneEffect&) = delete;

    // Shows `scene` (null: nothing) through the effect at progress t, starting the effect
    // on it first (and stopping it on another scene it was on).
    void show(Scene* scene, float t);
    void stop();

private:
    RefPtr<GridAction> m_action;
    Scene* m_scene = nullptr;
};

// How the tiled transitions cut the window: twelve tiles across and as many down as
// keep them square.
struct TileCount {
    static constexpr int kAcross = 12;
    static Size forWindow();
};

} // namespace engine
