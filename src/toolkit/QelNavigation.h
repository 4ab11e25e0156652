#pragma once

namespace engine {
class Scene;
}

// Scene changes through the director. `presentView` replaces the running scene without a
// transition; the old scene and everything it owns are released.
class QelNavigation {
public:
    // Before any scene runs, the scene becomes the first one.
    static void presentView(engine::Scene* scene);
    // The same through the scene transition numbered `transition` (QelTransition) lasting
    // `duration` seconds; once it is over the scene runs as after the plain form. A number
    // outside 0..33 does nothing, as does a null scene or the scene already running.
    static void presentView(engine::Scene* scene, int transition, float duration);
    static void pushView(engine::Scene* scene);
    static void popView();
    static void popToRootView();
    static void end();
    static void pause();
    static void resume();
};
