#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"
#include "engine/core/Ref.h"

namespace engine {

// The curve an Ease feeds its inner action with (see Easing.h). In/Out/InOut are mirror
// images: reversing an eased action swaps In and Out and keeps InOut.
enum class EaseCurve {
    RateIn,
    RateOut,
    RateInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// Runs an inner action over the same duration, feeding it eased progress instead of
// linear progress. The curves are exact at 0 and 1, so the inner action still ends on its
// target value. Holds a reference to the inner action.
class Ease : public ActionInterval {
public:
    // Autoreleased; null when `action` is null. `parameter`: the rate of the rate curves
    // (<= 0: linear), the period of the elastic ones (<= 0: kElasticPeriod); the other
    // curves have none.
    static Ease* create(FiniteTimeAction* action, EaseCurve curve, float parameter = 0.f);

    Ease* clone() const override;
    // The mirrored curve on the reversed inner action; null when that has no reverse.
    Ease* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    EaseCurve getCurve() const { return m_curve; }
    float getParameter() const { return m_parameter; }

protected:
    Ease(FiniteTimeAction* action, EaseCurve curve, float parameter);

private:
    RefPtr<FiniteTimeAction> m_inner;
    EaseCurve m_curve;
    float m_parameter;
};

// The easings under the names the game has always used: EaseIn::create(action, rate),
// EaseBackOut::create(action), EaseElasticIn::create(action, period) ...
template <EaseCurve C>
struct EaseWith {
    static constexpr float kDefault =
        C == EaseCurve::ElasticIn || C == EaseCurve::ElasticOut || C == EaseCurve::ElasticInOut
            ? easing::kElasticPeriod
            : 0.f;
    static Ease* create(FiniteTimeAction* action, float parameter = kDefault) {
        return Ease::create(action, C, parameter);
    }
};
using EaseIn = EaseWith<EaseCurve::RateIn>;
using EaseOut = EaseWith<EaseCurve::RateOut>;
using EaseInOut = EaseWith<EaseCurve::RateInOut>;
using EaseBackIn = EaseWith<EaseCurve::BackIn>;
using EaseBackOut = EaseWith<EaseCurve::BackOut>;
using EaseBackInOut = EaseWith<EaseCurve::BackInOut>;
using EaseBounceIn = EaseWith<EaseCurve::BounceIn>;
using EaseBounceOut = EaseWith<EaseCurve::BounceOut>;
using EaseBounceInOut = EaseWith<EaseCurve::BounceInOut>;
using EaseElasticIn = EaseWith<EaseCurve::ElasticIn>;
using EaseElasticOut = EaseWith<EaseCurve::ElasticOut>;
using EaseElasticInOut = EaseWith<EaseCurve::ElasticInOut>;

} // namespace engine
