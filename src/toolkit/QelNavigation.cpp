/*
 * Brings scenes onto the screen through the current engine's director. The plain presentView
 * chooses between starting the first scene and replacing the running one. The timed form wraps the
 * scene in a transition, which is itself a scene, and hands that to the plain form, so both share
 * the same choice. The remaining methods each forward one call to the director, and no state is
 * kept here between calls.
 */
#include "toolkit/QelNavigation.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/transitions/TransitionFades.h"
#include "engine/transitions/TransitionFlip.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionProgress.h"
#include "engine/transitions/TransitionSlides.h"
#include "engine/transitions/TransitionTiles.h"
#include "engine/transitions/TransitionZooms.h"
#include "toolkit/QelTransition.h"

namespace {
// Looked up on each call and not cached, so every navigation call acts on the engine that is
// current at that moment.
engine::Director& director() {
    return engine::Engine::current().director();
}
} // namespace

// The first scene has nothing to replace, so it goes through runWithScene; once a scene is
// running, later ones go through replaceScene. Transition scenes from the timed form arrive here
// too and follow the same rule.
void QelNavigation::presentView(engine::Scene* scene) {
    if (director().getRunningScene()) {
        director().replaceScene(scene);
    } else {
        director().runWithScene(scene);
    }
}

namespace {

// The transition numbered `transition` to `scene`, not yet running (autoreleased); null
// for a number that names none, or when no transition can be made.
engine::Scene* makeTransition(engine::Scene* scene, int transition, float duration) {
    using namespace engine;
    using Sweep = TransitionFadeTiles::Sweep;
    using Axis = TransitionFlip::Axis;
    using From = TransitionMoveIn::From;
    using Shape = TransitionProgress::Shape;
    const float d = duration;
    // Several numbers share one transition class and differ only in the argument passed:
    // QelTransitionMoveInB and QelTransitionMoveInL both make a TransitionMoveIn, with
    // From::Bottom and From::Left.
    switch (transition) {
    case QelTransitionCrossFade:
        return TransitionCrossFade::create(d, scene);
    case QelTransitionFade:
        return TransitionFade::create(d, scene);
    case QelTransitionFadeBL:
        return TransitionFadeTiles::create(d, scene, Sweep::BottomLeft);
    case QelTransitionFadeDown:
        return TransitionFadeTiles::create(d, scene, Sweep::Down);
    case QelTransitionFadeTR:
        return TransitionFadeTiles::create(d, scene, Sweep::TopRight);
    case QelTransitionFadeUp:
        return TransitionFadeTiles::create(d, scene, Sweep::Up);
    case QelTransitionFlipAngular:
        return TransitionFlip::create(d, scene, Axis::Angular);
    case QelTransitionFlipX:
        return TransitionFlip::create(d, scene, Axis::X);
    case QelTransitionFlipY:
        return TransitionFlip::create(d, scene, Axis::Y);
    case QelTransitionJumpZoom:
        return TransitionJumpZoom::create(d, scene);
    case QelTransitionMoveInB:
        return TransitionMoveIn::create(d, scene, From::Bottom);
    case QelTransitionMoveInL:
        return TransitionMoveIn::create(d, scene, From::Left);
    case QelTransitionMoveInR:
        return TransitionMoveIn::create(d, scene, From::Right);
    case QelTransitionMoveInT:
        return TransitionMoveIn::create(d, scene, From::Top);
    case QelTransitionPageTurn:
        return TransitionPageTurn::create(d, scene);
    // The progress number without a suffix stands for the BottomLeft shape; the other shapes have
    // numbers of their own.
    case QelTransitionProgress:
        return TransitionProgress::create(d, scene, Shape::BottomLeft);
    case QelTransitionProgressHorizontal:
        return TransitionProgress::create(d, scene, Shape::Horizontal);
    case QelTransitionProgressInOut:
        return TransitionProgress::create(d, scene, Shape::InOut);
    case QelTransitionProgressOutIn:
        return TransitionProgress::create(d, scene, Shape::OutIn);
    case QelTransitionProgressRadialCCW:
        return TransitionProgress::create(d, scene, Shape::RadialCCW);
    case QelTransitionProgressRadialCW:
        return TransitionProgress::create(d, scene, Shape::RadialCW);
    case QelTransitionProgressVertical:
        return TransitionProgress::create(d, scene, Shape::Vertical);
    case QelTransitionRotoZoom:
        return TransitionRotoZoom::create(d, scene);
    case QelTransitionShrinkGrow:
        return TransitionShrinkGrow::create(d, scene);
    // The slides take the same From values as the move-ins above, although the alias is declared
    // through TransitionMoveIn.
    case QelTransitionSlideInB:
        return TransitionSlideIn::create(d, scene, From::Bottom);
    case QelTransitionSlideInL:
        return TransitionSlideIn::create(d, scene, From::Left);
    case QelTransitionSlideInR:
        return TransitionSlideIn::create(d, scene, From::Right);
    case QelTransitionSlideInT:
        return TransitionSlideIn::create(d, scene, From::Top);
    case QelTransitionSplitCols:
        return TransitionSplit::create(d, scene, TransitionSplit::Strips::Columns);
    case QelTransitionSplitRows:
        return TransitionSplit::create(d, scene, TransitionSplit::Strips::Rows);
    case QelTransitionTurnOffTiles:
        return TransitionTurnOffTiles::create(d, scene);
    // The zoom flips use the class and axes of the plain flips; the trailing true is the only
    // difference.
    case QelTransitionZoomFlipAngular:
        return TransitionFlip::create(d, scene, Axis::Angular, true);
    case QelTransitionZoomFlipX:
        return TransitionFlip::create(d, scene, Axis::X, true);
    case QelTransitionZoomFlipY:
        return TransitionFlip::create(d, scene, Axis::Y, true);
    // The number comes in as a plain int, so values without a case can reach this point; null
    // tells the caller to leave the running scene alone.
    default:
        return nullptr;
    }
}

} // namespace

// When makeTransition gives null, the director is not called at all and the current scene keeps
// running. Otherwise the one-argument call picks the plain overload, so this does not call itself.
void QelNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    if (engine::Scene* change = makeTransition(scene, transition, duration)) {
        presentView(change);
    }
}

// Goes straight to the director, without the check for a running scene that presentView makes.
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
// Nothing is counted or remembered here, so pairing this with resume is up to the caller.
void QelNavigation::pause() {
    director().pause();
}
void QelNavigation::resume() {
    director().resume();
}
