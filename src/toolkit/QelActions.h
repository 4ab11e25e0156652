#pragma once

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Visibility.h"
#include "toolkit/QelArray.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// The toolkit's action factories, one class per action under the name the game uses
// (QelMoveTo::applyMove ...). Every factory returns an autoreleased action that is not
// running yet; positions are window points, durations seconds, angles clockwise degrees.

// Collects the actions of a list written the way callers have always written it: one
// action after another, ending with a null entry. Everything from the first null on is
// ignored; a list without a null simply ends with its last argument.
class QelActionList {
public:
    template <class... Items>
    static std::vector<engine::FiniteTimeAction*> collect(Items... items) {
        return QelArray::collect<engine::FiniteTimeAction>(items...);
    }
};

// --- composites ---------------------------------------------------------------------------

// Run actions one after another: QelSequence::applySequence(a, b, c, nullptr).
class QelSequence {
public:
    template <class... Rest>
    static engine::Sequence* applySequence(engine::FiniteTimeAction* first, Rest... rest) {
        return engine::Sequence::create(QelActionList::collect(first, rest...));
    }
};

// Run actions side by side: QelSpawn::applySpawn(a, b, nullptr).
class QelSpawn {
public:
    template <class... Rest>
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, Rest... rest) {
        return engine::Spawn::create(QelActionList::collect(first, rest...));
    }
};

// Run the action `times` times in a row; or until it is stopped.
class QelRepeat {
public:
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times) {
        return engine::Repeat::create(action, times);
    }
};
class QelRepeatForever {
public:
    static engine::RepeatForever* applyRepeatForever(engine::FiniteTimeAction* action) {
        return engine::RepeatForever::create(action);
    }
};

// Wait.
class QelDelayTime {
public:
    static engine::DelayTime* applyDelayTime(float seconds) {
        return engine::DelayTime::create(seconds);
    }
};

// --- calls --------------------------------------------------------------------------------

// Call a function once, as an instant action: with nothing, with the node that runs the
// action (N), or with that node and a data pointer the caller owns (ND); or a member of a
// target with the same arguments.
class QelCallFunc {
public:
    static engine::CallFunc* applyCallFunc(std::function<void()> callback) {
        return engine::CallFunc::create(std::move(callback));
    }
    template <class Target>
    static engine::CallFunc* applyCallFunc(Target* target, void (Target::*selector)()) {
        return engine::CallFunc::create([target, selector] { (target->*selector)(); });
    }
};
class QelCallFuncN {
public:
    static engine::CallFunc* applyCallFuncN(std::function<void(engine::Node*)> callback) {
        return engine::CallFuncN::create(std::move(callback));
    }
    template <class Target>
    static engine::CallFunc* applyCallFuncN(Target* target,
                                            void (Target::*selector)(engine::Node*)) {
        return engine::CallFuncN::create(
            [target, selector](engine::Node* node) { (target->*selector)(node); });
    }
};
class QelCallFuncND {
public:
    static engine::CallFunc* applyCallFuncND(std::function<void(engine::Node*, void*)> callback,
                                             void* data) {
        return engine::CallFuncND::create(std::move(callback), data);
    }
    template <class Target>
    static engine::CallFunc*
    applyCallFuncND(Target* target, void (Target::*selector)(engine::Node*, void*), void* data) {
        return engine::CallFuncND::create(
            [target, selector](engine::Node* node, void* d) { (target->*selector)(node, d); },
            data);
    }
};

// --- moves, scales, turns -----------------------------------------------------------------

// Move by (x, y) from wherever the node is when it starts; to the absolute point (x, y).
class QelMoveBy {
public:
    static engine::MoveBy* applyMove(float duration, float x, float y) {
        return engine::MoveBy::create(duration, engine::Vec2(x, y));
    }
};
class QelMoveTo {
public:
    static engine::MoveTo* applyMove(float duration, float x, float y) {
        return engine::MoveTo::create(duration, engine::Vec2(x, y));
    }
};

// Jump by (x, y), or to the point (x, y), in `jumps` hops of `height`.
class QelJumpBy {
public:
    static engine::JumpBy* applyJump(float duration, float x, float y, float height, int jumps) {
        return engine::JumpBy::create(duration, engine::Vec2(x, y), height, jumps);
    }
};
class QelJumpTo {
public:
    static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps) {
        return engine::JumpTo::create(duration, engine::Vec2(x, y), height, jumps);
    }
};

// Scale by a factor of the scale at the start, or to an absolute factor; uniformly or per
// axis.
class QelScaleBy {
public:
    static engine::ScaleBy* applyScale(float duration, float s) {
        return engine::ScaleBy::create(duration, s);
    }
    static engine::ScaleBy* applyScale(float duration, float sx, float sy) {
        return engine::ScaleBy::create(duration, sx, sy);
    }
};
class QelScaleTo {
public:
    static engine::ScaleTo* applyScale(float duration, float s) {
        return engine::ScaleTo::create(duration, s);
    }
    static engine::ScaleTo* applyScale(float duration, float sx, float sy) {
        return engine::ScaleTo::create(duration, sx, sy);
    }
};

// Rotate by degrees from the rotation at the start; to an absolute angle the short way.
class QelRotateBy {
public:
    static engine::RotateBy* applyRotate(float duration, float degrees) {
        return engine::RotateBy::create(duration, degrees);
    }
};
class QelRotateTo {
public:
    static engine::RotateTo* applyRotate(float duration, float degrees) {
        return engine::RotateTo::create(duration, degrees);
    }
};

// --- opacity and visibility ---------------------------------------------------------------

// Fade to full opacity, to transparent (whatever the opacity was), or to an opacity from
// the one the node has when the fade starts.
class QelFadeIn {
public:
    static engine::FadeTo* applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
};
class QelFadeOut {
public:
    static engine::FadeTo* applyFadeOut(float duration) {
        return engine::FadeOut::create(duration);
    }
};
class QelFadeTo {
public:
    static engine::FadeTo* applyFadeTo(float duration, std::uint8_t opacity) {
        return engine::FadeTo::create(duration, opacity);
    }
};

// Show or hide the node at once.
class QelShow {
public:
    static engine::Visibility* applyShow() { return engine::Show::create(); }
};
class QelHide {
public:
    static engine::Visibility* applyHide() { return engine::Hide::create(); }
};

// --- easings of an inner action -----------------------------------------------------------

// Rate easings: progress t^rate (in), t^(1/rate) (out), or both halves (inout).
class QelEaseIn {
public:
    static engine::Ease* applyEaseIn(engine::FiniteTimeAction* action, float rate) {
        return engine::EaseIn::create(action, rate);
    }
};
class QelEaseOut {
public:
    static engine::Ease* applyEaseOut(engine::FiniteTimeAction* action, float rate) {
        return engine::EaseOut::create(action, rate);
    }
};
class QelEaseInOut {
public:
    static engine::Ease* applyEaseInOut(engine::FiniteTimeAction* action, float rate) {
        return engine::EaseInOut::create(action, rate);
    }
};

// Back easings: overshoot the inner action's path.
class QelEaseBackIn {
public:
    static engine::Ease* applyEaseBackIn(engine::FiniteTimeAction* action) {
        return engine::EaseBackIn::create(action);
    }
};
class QelEaseBackOut {
public:
    static engine::Ease* applyEaseBackOut(engine::FiniteTimeAction* action) {
        return engine::EaseBackOut::create(action);
    }
};
class QelEaseBackInOut {
public:
    static engine::Ease* applyEaseBackInOut(engine::FiniteTimeAction* action) {
        return engine::EaseBackInOut::create(action);
    }
};

// Bounce easings. The plain bounce wrapper keeps its inner action's timing (the curves
// are the In, Out and InOut ones), so it is a rate-1 easing.
class QelEaseBounce {
public:
    static engine::Ease* applyEaseBounce(engine::FiniteTimeAction* action) {
        return engine::EaseIn::create(action, 1.f);
    }
};
class QelEaseBounceIn {
public:
    static engine::Ease* applyEaseBounceIn(engine::FiniteTimeAction* action) {
        return engine::EaseBounceIn::create(action);
    }
};
class QelEaseBounceOut {
public:
    static engine::Ease* applyEaseBounceOut(engine::FiniteTimeAction* action) {
        return engine::EaseBounceOut::create(action);
    }
};
class QelEaseBounceInOut {
public:
    static engine::Ease* applyEaseBounceInOut(engine::FiniteTimeAction* action) {
        return engine::EaseBounceInOut::create(action);
    }
};

// Elastic easings with their period. The plain elastic wrapper, like the plain bounce,
// keeps its inner action's timing; its period is accepted for the callers' sake.
class QelEaseElastic {
public:
    static engine::Ease* applyEaseElastic(engine::FiniteTimeAction* action, float period = 0.3f) {
        (void)period;
        return engine::EaseIn::create(action, 1.f);
    }
};
class QelEaseElasticIn {
public:
    static engine::Ease* applyEaseElasticIn(engine::FiniteTimeAction* action, float period = 0.3f) {
        return engine::EaseElasticIn::create(action, period);
    }
};
class QelEaseElasticOut {
public:
    static engine::Ease* applyEaseElasticOut(engine::FiniteTimeAction* action,
                                             float period = 0.3f) {
        return engine::EaseElasticOut::create(action, period);
    }
};
class QelEaseElasticInOut {
public:
    static engine::Ease* applyEaseElasticInOut(engine::FiniteTimeAction* action,
                                               float period = 0.3f) {
        return engine::EaseElasticInOut::create(action, period);
    }
};
