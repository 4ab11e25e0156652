#include "toolkit/QelNavigation.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"

namespace {
engine::Director& director() {
    return engine::Engine::current().director();
}
} // namespace

void QelNavigation::presentView(engine::Scene* scene) {
    if (director().getRunningScene()) {
        director().replaceScene(scene);
    } else {
        director().runWithScene(scene);
    }
}

void QelNavigation::pushView(engine::Scene* scene) {
    director().pushScene(scene);
}
void QelNavigation::popView() {
    director().popScene();
}
void QelNavigation::popToRootView() {
    director().popToRootScene();
}
void QelNavigation::end() {
    director().end();
}
void QelNavigation::pause() {
    director().pause();
}
void QelNavigation::resume() {
    director().resume();
}
