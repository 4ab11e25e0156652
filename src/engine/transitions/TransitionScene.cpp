#include "engine/transitions/TransitionScene.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/display/DrawContext.h"
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Frame times summed in float drift by a few ulps; a transition of 0.5 s must still end on
// the 30th frame of 1/60 s.
constexpr float kEndSlack = 1e-5f;
} // namespace

TransitionScene::TransitionScene(float duration, Scene* inScene)
    : m_in(inScene), m_out(Engine::current().director().getRunningScene()),
      m_duration(duration > 0.f ? duration : 0.f) {
    setCustomDrawing(this);
}

bool TransitionScene::canStart(Scene* inScene) {
    if (!inScene) {
        logWarning("transition to no scene: not made");
        return false;
    }
    if (inScene == Engine::current().director().getRunningScene()) {
        logWarning("transition to the running scene: not made");
        return false;
    }
    return true;
}

float TransitionScene::progress() const {
    return m_duration > 0.f ? std::clamp(m_elapsed / m_duration, 0.f, 1.f) : 1.f;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (m_finished) {
        return;
    }
    // Before any handler of the incoming scene registers, and ahead of all of them.
    Engine::current().touchDispatcher().addTargetedDelegate(this, std::numeric_limits<int>::min(),
                                                            true);
    m_blocking = true;
    if (!m_in->isRunning()) {
        m_in->onEnter();
    }
    progressed(progress());
    scheduleUpdate();
}

void TransitionScene::onExit() {
    unscheduleUpdate();
    if (m_blocking) {
        Engine::current().touchDispatcher().removeDelegate(
            static_cast<TargetedTouchHandler*>(this));
        m_blocking = false;
    }
    // Finished, the incoming scene is the running one and goes on; replaced before its
    // time, the transition takes it along.
    if (!m_finished && m_in->isRunning()) {
        m_in->onExit();
    }
    Scene::onExit();
}

void TransitionScene::cleanup() {
    if (!m_finished) {
        m_in->cleanup();
    }
    Scene::cleanup();
}

bool TransitionScene::onTouchBegan(Touch* /*touch*/) {
    return true;
}

void TransitionScene::update(float dt) {
    if (m_finished) {
        return;
    }
    m_elapsed += dt;
    if (m_elapsed >= m_duration - kEndSlack) {
        m_elapsed = m_duration;
    }
    progressed(progress());
    if (m_elapsed >= m_duration) {
        finish();
    }
}

void TransitionScene::finish() {
    m_finished = true;
    unscheduleUpdate();
    // The last picture is the new scene on its own (drawCustom): no grid needed for it.
    stopEffects();
    // The last picture (p = 1) is drawn this frame; the incoming scene takes over at the
    // next frame's switch, like any replaced scene.
    Engine::current().director().replaceScene(m_in.get());
}

void TransitionScene::drawCustom(DrawContext& context, const AffineTransform& parentToSurface) {
    const AffineTransform windowToSurface = parentToSurface * nodeToParentTransform();
    const float p = progress();
    // Over: the new scene exactly as it will stand on its own from the next frame (where
    // it leaves parts unpainted, nothing of the old one shows through there either).
    if (p >= 1.f) {
        drawScene(context, m_in.get(), windowToSurface);
        return;
    }
    drawAt(context, windowToSurface, p);
}

void TransitionScene::drawScene(DrawContext& context, Scene* scene,
                                const AffineTransform& windowToSurface,
                                const AffineTransform& placement) {
    if (!scene) {
        return;
    }
    const bool moved =
        placement.a == 1.f && placement.b == 0.f && placement.c == 0.f && placement.d == 1.f;
    if (moved) {
        context.drawNode(scene, windowToSurface * placement);
        return;
    }
    // Taken at the scene's own size and then shrunk or turned as one picture: taken at
    // the placed size, every sprite would be resampled anew each frame.
    const AffineTransform sceneToWindow = scene->nodeToParentTransform();
    const int picture = captureScene(context, scene, windowToSurface * sceneToWindow);
    if (picture == DrawContext::kNoPicture) {
        return;
    }
    const AffineTransform sceneToSurface = windowToSurface * placement * sceneToWindow;
    const Size& size = scene->getContentSize();
    const Vec2 corners[4] = {
        {0.f, 0.f}, {size.width, 0.f}, {size.width, size.height}, {0.f, size.height}};
    MeshVertex quad[4];
    for (int k = 0; k < 4; ++k) {
        quad[k] = {sceneToSurface.apply(corners[k]), corners[k], Color4B{}};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    context.drawTriangles(picture, quad, kIndices);
}

int TransitionScene::captureScene(DrawContext& context, Scene* scene,
                                  const AffineTransform& sceneToSurface) {
    const Size& size = scene->getContentSize();
    return context.capture(scene, Rect(0.f, 0.f, size.width, size.height), sceneToSurface,
                           Color4B{0, 0, 0, 255});
}

Rect TransitionScene::windowRect() {
    const Size win = Engine::current().director().getWinSize();
    return {0.f, 0.f, win.width, win.height};
}

AffineTransform TransitionScene::about(const Vec2& pivot, float scale, float degrees) {
    return AffineTransform::translation(pivot.x, pivot.y) *
           AffineTransform::rotation(-degreesToRadians(degrees)) *
           AffineTransform::scaling(scale, scale) *
           AffineTransform::translation(-pivot.x, -pivot.y);
}

} // namespace engine
