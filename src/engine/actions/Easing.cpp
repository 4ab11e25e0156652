#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// The formulas below reach 0 and 1 only up to rounding; pinning the ends is what lets an
// eased action land exactly on its target.
bool atEnd(float t, float& out) {
    if (t <= 0.f) {
        out = 0.f;
        return true;
    }
    if (t >= 1.f) {
        out = 1.f;
        return true;
    }
    return false;
}

float validPeriod(float period) {
    // A zero period would divide by zero and turn every position into NaN.
    return period > 0.f ? period : kElasticPeriod;
}

float bounceOutRaw(float t) {
    // Four parabolic arcs of falling heights, the first one reaching 1 at t = 1 / 2.75.
    constexpr float k = 7.5625f;
    if (t < 1.f / 2.75f) {
        return k * t * t;
    }
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

} // namespace

float linear(float t) {
    float end;
    return atEnd(t, end) ? end : t;
}

float rateIn(float t, float rate) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    return rate > 0.f ? std::pow(t, rate) : t;
}

float rateOut(float t, float rate) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    return rate > 0.f ? std::pow(t, 1.f / rate) : t;
}

float rateInOut(float t, float rate) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    if (rate <= 0.f) {
        return t;
    }
    const float u = 2.f * t;
    if (u < 1.f) {
        return 0.5f * std::pow(u, rate);
    }
    return 1.f - 0.5f * std::pow(2.f - u, rate);
}

float backIn(float t) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    constexpr float s = kBackOvershoot;
    return t * t * ((s + 1.f) * t - s);
}

float backOut(float t) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    constexpr float s = kBackOvershoot;
    const float u = t - 1.f;
    return u * u * ((s + 1.f) * u + s) + 1.f;
}

float backInOut(float t) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    // A larger overshoot on each half keeps the total swing like the one-sided curves'.
    constexpr float s = kBackOvershoot * 1.525f;
    float u = 2.f * t;
    if (u < 1.f) {
        return 0.5f * (u * u * ((s + 1.f) * u - s));
    }
    u -= 2.f;
    return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
}

float bounceOut(float t) {
    float end;
    return atEnd(t, end) ? end : bounceOutRaw(t);
}

float bounceIn(float t) {
    float end;
    return atEnd(t, end) ? end : 1.f - bounceOutRaw(1.f - t);
}

float bounceInOut(float t) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    if (t < 0.5f) {
        return 0.5f * (1.f - bounceOutRaw(1.f - 2.f * t));
    }
    return 0.5f * bounceOutRaw(2.f * t - 1.f) + 0.5f;
}

float elasticIn(float t, float period) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    const float p = validPeriod(period);
    // Phase shifted by a quarter period so the curve leaves 0 with zero value.
    const float s = p / 4.f;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * kTwoPi / p);
}

float elasticOut(float t, float period) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    const float p = validPeriod(period);
    const float s = p / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / p) + 1.f;
}

float elasticInOut(float t, float period) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    const float p = validPeriod(period);
    const float s = p / 4.f;
    const float u = 2.f * t - 1.f;
    if (u < 0.f) {
        return -0.5f * std::pow(2.f, 10.f * u) * std::sin((u - s) * kTwoPi / p);
    }
    return 0.5f * std::pow(2.f, -10.f * u) * std::sin((u - s) * kTwoPi / p) + 1.f;
}

} // namespace engine::easing
