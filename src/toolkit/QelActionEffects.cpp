/*
 * Turns an effect number into an action sequence and starts it on a node. The public overloads
 * differ only in node type and in which times they fill in with 0; they all end in run(), which
 * rejects unknown numbers, reads the window size and the node's position, and builds the steps.
 * Most effects then pass through afterDelay(), which puts the wait in front, while the squash
 * starts directly. The numeric order of ActionEffects matters, because run() uses the numbers as
 * array indices.
 */
#include "toolkit/QelActionEffects.h"

#include "base/Layout.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// The shake's jolts in design points, ending on the start.
constexpr std::array<std::pair<int, int>, 16> kShake = {{{3, 3},
                                                         {0, -4},
                                                         {-5, 0},
                                                         {3, 1},
                                                         {3, 3},
                                                         {0, -5},
                                                         {-5, 0},
                                                         {3, 3},
                                                         {0, -4},
                                                         {-5, 0},
                                                         {3, 3},
                                                         {3, 3},
                                                         {0, -4},
                                                         {-5, 0},
                                                         {3, 3},
                                                         {0, 0}}};
// Sixteen jolts of this length make a shake of 0.48 s, whatever duration the caller passes.
constexpr float kShakeStep = 0.03f;

// Takes the steps by value because it inserts the wait at the front of its own copy. A delay of 0
// still puts a zero-length wait there.
engine::Action* afterDelay(engine::Node* node, float delay,
                           std::vector<engine::FiniteTimeAction*> steps) {
    steps.insert(steps.begin(), engine::DelayTime::create(delay));
    return node->runAction(engine::Sequence::create(steps));
}

} // namespace

engine::Action* QelActionEffects::run(engine::Node* node, float duration, float delay, int effect) {
    // The check relies on the effects being numbered without gaps from the first to the last; a
    // new one added after EffectSquash needs this bound moved too.
    if (effect < EffectEnterFromTop || effect > EffectSquash) {
        return nullptr;
    }
    const engine::Size win = Layout::winSize();
    const float w = win.width;
    const float h = win.height;
    // Pulse and squash scale to absolute values built on this ratio, so the node ends at m even if
    // it had another scale before.
    const float m = Layout::meanRatio();
    // Read before anything moves the node. Enter effects return to this point and shakes end on
    // it, so call them while the node stands at its resting place, not halfway through another
    // move.
    const engine::Vec2 home = node->getPosition();
    const float x = home.x;
    const float y = home.y;

    switch (effect) {
    case EffectEnterFromTop:
    case EffectEnterFromBottom:
    case EffectEnterFromLeft:
    case EffectEnterFromRight: {
        // The enter effects are 0 to 3 and index this array directly, so its rows must keep the
        // enum's order. With a 768 wide window and home (384, 512), effect 2 starts at (-384,
        // 512).
        const engine::Vec2 offsets[] = {{0, h}, {0, -h}, {-w, 0}, {w, 0}};
        // The jump happens at once, before the delay, so the node waits at its displaced start
        // instead of showing at home first.
        node->setPosition(home + offsets[effect]);
        engine::ActionInterval* back = engine::MoveTo::create(duration, home);
        engine::FiniteTimeAction* eased = effect == EffectEnterFromRight
                                              ? engine::EaseBounceOut::create(back)
                                              : engine::EaseBackOut::create(back);
        return afterDelay(node, delay, {eased});
    }
    case EffectLeaveToTop:
    case EffectLeaveToBottom:
    case EffectLeaveToLeft:
    case EffectLeaveToRight: {
        // The same four directions, indexed from EffectLeaveToTop: EffectLeaveToLeft is 6 - 4 = 2,
        // giving (-w, 0).
        const engine::Vec2 offsets[] = {{0, h}, {0, -h}, {-w, 0}, {w, 0}};
        // The node stays in place during the delay and then remains at the far point; nothing here
        // hides or removes it.
        engine::ActionInterval* away =
            engine::MoveTo::create(duration, home + offsets[effect - EffectLeaveToTop]);
        return afterDelay(node, delay, {engine::EaseBackIn::create(away)});
    }
    case EffectPulse:
        // The duration applies to each half, so a pulse of 0.2 s takes 0.4 s after the delay.
        return afterDelay(
            node, delay,
            {engine::ScaleTo::create(duration, 0.8f * m), engine::ScaleTo::create(duration, m)});
    case EffectShake: {
        std::vector<engine::FiniteTimeAction*> jolts;
        jolts.reserve(std::size(kShake));
        // Each jolt is an absolute target measured from the start, not from the previous jolt, so
        // they do not add up: the third goes to the start plus (-5, 0), not plus (-2, -1).
        for (const auto& [dx, dy] : kShake) {
            jolts.push_back(
                engine::MoveTo::create(kShakeStep, engine::Vec2(x, y) + Layout::offset(dx, dy)));
        }
        return afterDelay(node, delay, std::move(jolts));
    }
    // After the range check only EffectSquash gets here; sharing the default label gives every
    // path a return. Its three steps each take the full duration, so 0.1 s makes 0.3 s.
    case EffectSquash:
    default:
        // This one ignores the delay by design: it is the reaction to a tap.
        return node->runAction(engine::Sequence::create({
            engine::ScaleTo::create(duration, 0.9f * m, m),
            engine::ScaleTo::create(duration, m, 0.9f * m),
            engine::ScaleTo::create(duration, m, m),
        }));
    }
}

engine::Action* QelActionEffects::QelEntryAction(engine::Sprite* node, float duration, float delay,
                                                 int effect) {
    return run(node, duration, delay, effect);
}
// With three arguments the last is the effect number and the delay is 0; a delay can only be given
// in the four-argument form.
engine::Action* QelActionEffects::QelEntryAction(engine::Sprite* node, float duration, int effect) {
    return run(node, duration, 0.f, effect);
}
// Zero duration makes moves and scales immediate, but a shake keeps its own step time.
engine::Action* QelActionEffects::QelEntryAction(engine::Sprite* node, int effect) {
    return run(node, 0.f, 0.f, effect);
}

// Passing the button on as a plain node needs its full class definition, which is why the node
// headers are included here while the header only declares the names.
engine::Action* QelActionEffects::QelEntryAction(engine::MenuItemImage* node, float duration,
                                                 float delay, int effect) {
    return run(node, duration, delay, effect);
}
engine::Action* QelActionEffects::QelEntryAction(engine::MenuItemImage* node, float duration,
                                                 int effect) {
    return run(node, duration, 0.f, effect);
}
engine::Action* QelActionEffects::QelEntryAction(engine::MenuItemImage* node, int effect) {
    return run(node, 0.f, 0.f, effect);
}

// Acts on the holder itself, so its buttons move and scale together with it.
engine::Action* QelActionEffects::QelEntryAction(engine::Menu* node, float duration, float delay,
                                                 int effect) {
    return run(node, duration, delay, effect);
}
engine::Action* QelActionEffects::QelEntryAction(engine::Menu* node, float duration, int effect) {
    return run(node, duration, 0.f, effect);
}
engine::Action* QelActionEffects::QelEntryAction(engine::Menu* node, int effect) {
    return run(node, 0.f, 0.f, effect);
}
