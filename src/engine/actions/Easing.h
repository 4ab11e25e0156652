#pragma once

// Easing curves: pure functions mapping progress t in [0, 1] to eased progress.
// Every curve returns exactly 0 at t <= 0 and exactly 1 at t >= 1, so an eased action
// still ends on its target value. In between, back and elastic curves overshoot
// (values outside [0, 1]); the others stay inside.

namespace engine::easing {

// Overshoot of the back curves (about 10 %).
inline constexpr float kBackOvershoot = 1.70158f;
// Default period of the elastic curves, in units of t.
inline constexpr float kElasticPeriod = 0.3f;

float linear(float t);

// t^rate: starts slowly for rate > 1. A rate <= 0 gives the linear curve.
float rateIn(float t, float rate);
// t^(1/rate): ends slowly for rate > 1. A rate <= 0 gives the linear curve.
float rateOut(float t, float rate);
// rateIn over the first half, its mirror over the second; 0.5 at t = 0.5.
float rateInOut(float t, float rate);

// Pulls back below 0 before leaving.
float backIn(float t);
// Overshoots above 1 before settling.
float backOut(float t);
float backInOut(float t);

// Bounces like a dropped ball landing at 1 (out) or leaving 0 (in).
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// Decaying oscillation; `period` > 0 is the length of one swing in units of t. A period
// <= 0 falls back to kElasticPeriod.
float elasticIn(float t, float period = kElasticPeriod);
float elasticOut(float t, float period = kElasticPeriod);
float elasticInOut(float t, float period = kElasticPeriod);

} // namespace engine::easing
