#pragma once

#include "engine/core/Ref.h"
#include "engine/display/CustomDrawing.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/TargetedTouchHandler.h"

namespace engine {

// A scene that shows the change from the scene running when it was made (the outgoing
// scene) to `inScene` over `duration` seconds of the director's clock, and then leaves
// `inScene` running exactly as a plain replace would have.
//
// The director switches to a transition as to any scene, so the outgoing scene gets
// onExit and (having left the stack) cleanup, as in a plain replace; its picture stands
// still from then on. The transition then starts the incoming scene at once (onEnter), so
// its opening plays while the transition shows it. Until the time is up the transition
// takes every touch before any handler of the incoming scene can (and the back key goes
// nowhere, the transition having no children). Then it replaces itself by the incoming
// scene, which carries on without a second onEnter, and is released with the outgoing
// scene. A transition that leaves before its time (another scene or transition replaces
// it, or the director ends) takes its incoming scene out with it: onExit, and cleanup when
// it is cleaned up itself. A transition started while another one runs takes that one,
// frozen where it was, as its outgoing scene.
//
// Drawing: the renderer calls drawCustom; subclasses draw both scenes for the progress p
// (0 at the start, 1 when the time is up); at p = 1 the incoming scene is drawn as it
// stands on its own.
class TransitionScene : public Scene, public CustomDrawing, public TargetedTouchHandler {
public:
    Scene* getInScene() const { return m_in.get(); }
    // Null when no scene was running.
    Scene* getOutScene() const { return m_out.get(); }
    float getDuration() const { return m_duration; }
    float progress() const;
    bool isFinished() const { return m_finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    // Every touch is taken while the transition runs.
    bool onTouchBegan(Touch* touch) override;
    void drawCustom(DrawContext& context, const AffineTransform& parentToSurface) override;

    const char* typeName() const override { return "TransitionScene"; }

protected:
    // `inScene` must not be null nor the running scene (create functions check, see
    // canStart). A duration of 0 or less (or not a number) ends at the first frame.
    TransitionScene(float duration, Scene* inScene);

    // Whether a transition to `inScene` can be made: not null and not the running scene
    // (which would leave and come back cleaned up); logs why not.
    static bool canStart(Scene* inScene);

    // Draws the change at progress `p` (below 1: at 1 the incoming scene is drawn as it
    // is); `windowToSurface` maps window points (the space both scenes are laid out in)
    // onto the surface.
    virtual void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) = 0;
    // Called at the start (p = 0) and after each step of the clock, before drawing:
    // transitions that show a scene through a grid effect move the effect here.
    virtual void progressed(float p) { (void)p; }
    // Called when the time is up: grid effects come off the scenes here, so the incoming
    // one goes on plain. (A transition replaced before its time keeps them: it may still
    // be drawn, frozen, by the one that replaced it; they come off when it is destroyed.)
    virtual void stopEffects() {}

    // Draws `scene` (null draws nothing) placed in the window by `placement`. A scene only
    // moved is drawn as it is; one scaled or turned is drawn as one picture, so its
    // sprites need not be resampled each frame.
    static void drawScene(DrawContext& context, Scene* scene,
                          const AffineTransform& windowToSurface,
                          const AffineTransform& placement = AffineTransform::identity());
    // `scene` as one picture (see DrawContext::capture) over black, as it would stand in
    // the window on its own; its picture points are the scene's own. kNoPicture when none.
    static int captureScene(DrawContext& context, Scene* scene,
                            const AffineTransform& sceneToSurface);
    // The window's rect, in window points.
    static Rect windowRect();
    // `scale` and `degrees` (clockwise) about `pivot`, in window points.
    static AffineTransform about(const Vec2& pivot, float scale, float degrees = 0.f);
    // Fast at first, slowing to a stop at 1.
    static float easeOut(float t) { return 1.f - (1.f - t) * (1.f - t); }

private:
    void finish();

    RefPtr<Scene> m_in;
    RefPtr<Scene> m_out;
    float m_duration;
    float m_elapsed = 0.f;
    bool m_finished = false;
    bool m_blocking = false;
};

} // namespace engine
