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
    static void pushView(engine::Scene* scene);
    static void popView();
    static void popToRootView();
    static void end();
    static void pause();
    static void resume();
};
