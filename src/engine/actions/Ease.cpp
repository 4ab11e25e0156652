/*
 * Runs an inner action along a curve picked from a table. The inherited step() turns time into
 * linear progress, update() bends it with the chosen curve, and the inner action applies the
 * result. The inner action's own step() is not called, so the wrapper's clock alone decides when
 * both end.
 */
#include "engine/actions/Ease.h"

#include <cstddef>
#include <iterator>

namespace engine {

namespace {

// Each curve and its mirror image, in the order of EaseCurve.
struct CurveRow {
    float (*ease)(float t, float parameter);
    EaseCurve mirror;
};
constexpr CurveRow kCurves[] = {
    {easing::rateIn, EaseCurve::RateOut},
    {easing::rateOut, EaseCurve::RateIn},
    {easing::rateInOut, EaseCurve::RateInOut},
    {[](float t, float) { return easing::backIn(t); }, EaseCurve::BackOut},
    {[](float t, float) { return easing::backOut(t); }, EaseCurve::BackIn},
    {[](float t, float) { return easing::backInOut(t); }, EaseCurve::BackInOut},
    {[](float t, float) { return easing::bounceIn(t); }, EaseCurve::BounceOut},
    {[](float t, float) { return easing::bounceOut(t); }, EaseCurve::BounceIn},
    {[](float t, float) { return easing::bounceInOut(t); }, EaseCurve::BounceInOut},
    {easing::elasticIn, EaseCurve::ElasticOut},
    {easing::elasticOut, EaseCurve::ElasticIn},
    {easing::elasticInOut, EaseCurve::ElasticInOut},
};
// Compares the number of rows only. Two swapped rows would still compile, and row() would then
// pick the wrong curve, because it uses the enum value as the index.
static_assert(std::size(kCurves) == static_cast<std::size_t>(EaseCurve::ElasticInOut) + 1);

const CurveRow& row(EaseCurve curve) {
    return kCurves[static_cast<std::size_t>(curve)];
}

} // namespace

Ease* Ease::create(FiniteTimeAction* action, EaseCurve curve, float parameter) {
    if (!action) {
        return nullptr;
    }
    auto* ease = new Ease(action, curve, parameter);
    ease->autorelease();
    return ease;
}

Ease::Ease(FiniteTimeAction* action, EaseCurve curve, float parameter)
    : ActionInterval(action->getDuration()), m_inner(action), m_curve(curve),
      m_parameter(parameter) {}

Ease* Ease::clone() const {
    return create(m_inner->clone(), m_curve, m_parameter);
}

// Motion that starts slowly must end slowly when played backwards, so the curve is swapped along
// with the inner action: RateIn becomes RateOut, while RateInOut stays itself. An inner action
// without a reverse makes the result null.
Ease* Ease::reverse() const {
    FiniteTimeAction* inner = m_inner->reverse();
    return inner ? create(inner, row(m_curve).mirror, m_parameter) : nullptr;
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// The inner action holds its own target pointer, set in startWithTarget(), so it has to be stopped
// as well.
void Ease::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void Ease::update(float t) {
    m_inner->update(row(m_curve).ease(t, m_parameter));
}

} // namespace engine
