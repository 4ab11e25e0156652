/*
 * Tests the easing functions as plain maps from time to progress, with no nodes or actions. Rules
 * that hold for the whole family, namely exact ends, clamping outside [0, 1] and no jumps, are
 * checked by looping over allCurves(). Narrower tests then fix known values, the symmetry between
 * in and out forms, how far a curve may leave [0, 1], and the elastic period. The two sampling
 * helpers and the crossing counter turn a curve's shape into a number to compare.
 */
#include "engine/actions/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace engine::easing;

struct Curve {
    std::string name;
    std::function<float(float)> f;
};

// Lambdas fix the rate or period, so every entry takes time alone. The list includes a zero and a
// negative rate and a zero period, which must obey the same rules as ordinary values.
std::vector<Curve> allCurves() {
    return {
        {"linear", [](float t) { return linear(t); }},
        {"rateIn2", [](float t) { return rateIn(t, 2.f); }},
        {"rateOut3", [](float t) { return rateOut(t, 3.f); }},
        {"rateInOut2", [](float t) { return rateInOut(t, 2.f); }},
        {"rateIn0", [](float t) { return rateIn(t, 0.f); }},
        {"rateInOutNeg", [](float t) { return rateInOut(t, -1.f); }},
        {"backIn", [](float t) { return backIn(t); }},
        {"backOut", [](float t) { return backOut(t); }},
        {"backInOut", [](float t) { return backInOut(t); }},
        {"bounceIn", [](float t) { return bounceIn(t); }},
        {"bounceOut", [](float t) { return bounceOut(t); }},
        {"bounceInOut", [](float t) { return bounceInOut(t); }},
        {"elasticIn", [](float t) { return elasticIn(t); }},
        {"elasticOut", [](float t) { return elasticOut(t); }},
        {"elasticInOut", [](float t) { return elasticInOut(t); }},
        {"elasticOutShort", [](float t) { return elasticOut(t, 0.1f); }},
        {"elasticInZeroPeriod", [](float t) { return elasticIn(t, 0.f); }},
    };
}

TEST(Easing, EveryCurveIsExactAtBothEndsAndClampsOutside) {
    for (const Curve& c : allCurves()) {
        SCOPED_TRACE(c.name);
        // Compared exactly, because an action that uses the curve starts from 0 and lands on 1
        // without a tolerance.
        EXPECT_EQ(c.f(0.f), 0.f);
        EXPECT_EQ(c.f(1.f), 1.f);
        EXPECT_EQ(c.f(-0.25f), 0.f);
        EXPECT_EQ(c.f(1.25f), 1.f);
    }
}

TEST(Easing, EveryCurveIsContinuousAndFinite) {
    // A wrong offset in one arc of a piecewise curve shows up as a jump. The sweep starts a
    // little after 0, where root curves are legitimately steep.
    constexpr int kSteps = 20000;
    constexpr int kFirst = 100;
    for (const Curve& c : allCurves()) {
        SCOPED_TRACE(c.name);
        float prev = c.f(static_cast<float>(kFirst) / kSteps);
        // The last step evaluates the curve at exactly 1, so a gap between its final arc and the
        // fixed end value is caught too.
        for (int i = kFirst + 1; i <= kSteps; ++i) {
            const float v = c.f(static_cast<float>(i) / kSteps);
            ASSERT_TRUE(std::isfinite(v)) << "at step " << i;
            // Steps are 0.00005 apart, so the limit allows slopes up to 200, while a misplaced arc
            // would jump further than 0.01 at once.
            ASSERT_LT(std::fabs(v - prev), 0.01f) << "at step " << i;
            prev = v;
        }
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        const char* name;
        float got;
        float want;
    };
    // The rate values follow from powers: 0.5 squared is 0.25, the square root of 0.25 is 0.5, and
    // half of (2 * 0.25) squared is 0.125, mirrored as 0.875. Each in-out curve is sampled on both
    // sides of the middle, since the halves are computed differently.
    const Case cases[] = {
        {"rateIn", rateIn(0.5f, 2.f), 0.25f},
        {"rateOut", rateOut(0.25f, 2.f), 0.5f},
        {"rateInOut first half", rateInOut(0.25f, 2.f), 0.125f},
        {"rateInOut second half", rateInOut(0.75f, 2.f), 0.875f},
        {"bounceOut first landing", bounceOut(1.f / 2.75f), 1.f},
        {"bounceOut first rebound", bounceOut(0.5f), 0.765625f},
        {"bounceOut last landing", bounceOut(2.625f / 2.75f), 0.984375f},
        {"linear", linear(0.3f), 0.3f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got, c.want, 1e-5f) << c.name;
    }
}

TEST(Easing, InOutCurvesPassTheMiddle) {
    // The two halves meet here, so a wrong scale or offset in either one moves this point.
    EXPECT_NEAR(rateInOut(0.5f, 3.f), 0.5f, 1e-6f);
    EXPECT_NEAR(backInOut(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(bounceInOut(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(elasticInOut(0.5f), 0.5f, 1e-6f);
}

TEST(Easing, InCurvesMirrorOutCurves) {
    for (float t = 0.05f; t < 1.f; t += 0.05f) {
        SCOPED_TRACE(t);
        // Turning the out curve by half a turn gives the in curve: backIn(0.2) must equal 1 -
        // backOut(0.8).
        EXPECT_NEAR(backIn(t), 1.f - backOut(1.f - t), 1e-5f);
        EXPECT_NEAR(bounceIn(t), 1.f - bounceOut(1.f - t), 1e-5f);
        EXPECT_NEAR(elasticIn(t), 1.f - elasticOut(1.f - t), 1e-5f);
    }
}

// Samples 0 to 0.999 in steps of 0.001, so the true minimum may lie slightly below the result;
// comparisons with a given depth need a tolerance.
float minOver(const std::function<float(float)>& f) {
    float m = f(0.f);
    for (int i = 1; i < 1000; ++i) {
        m = std::min(m, f(i / 1000.f));
    }
    return m;
}
// The end point 1 is left out, so a value above 1 can only come from a real overshoot on the way.
float maxOver(const std::function<float(float)>& f) {
    float m = f(0.f);
    for (int i = 1; i < 1000; ++i) {
        m = std::max(m, f(i / 1000.f));
    }
    return m;
}

TEST(Easing, OvershootOnlyWhereTheCurveIsMeantTo) {
    // Back: about 10 % past the ends; bounce and rate stay within [0, 1].
    EXPECT_NEAR(minOver(backIn), -0.1f, 0.01f);
    EXPECT_NEAR(maxOver(backOut), 1.1f, 0.01f);
    EXPECT_GT(maxOver([](float t) { return elasticOut(t); }), 1.f);
    EXPECT_LT(minOver([](float t) { return elasticIn(t); }), 0.f);
    // No tolerance here: even a rounding error past 0 or 1 would fail.
    for (auto f : {bounceIn, bounceOut, bounceInOut}) {
        EXPECT_GE(minOver(f), 0.f);
        EXPECT_LE(maxOver(f), 1.f);
    }
    EXPECT_GE(minOver([](float t) { return rateInOut(t, 4.f); }), 0.f);
    EXPECT_LE(maxOver([](float t) { return rateInOut(t, 4.f); }), 1.f);
}

// Counts how often the curve passes its goal by watching the sign of its distance from 1. Sampling
// stops at 0.999 because at 1 the distance is exactly 0, which counts as not above and could add a
// false crossing.
int crossingsOfOne(float period) {
    int n = 0;
    float prev = elasticOut(0.001f, period) - 1.f;
    for (int i = 2; i < 1000; ++i) {
        const float v = elasticOut(i / 1000.f, period) - 1.f;
        if ((v > 0.f) != (prev > 0.f)) {
            ++n;
        }
        prev = v;
    }
    return n;
}

TEST(Easing, ElasticPeriodSetsTheSwingLength) {
    // One crossing of the target every half period.
    EXPECT_NEAR(crossingsOfOne(0.3f), 2 * 1.f / 0.3f, 1.5f);
    // About 20 crossings are expected, and 19 to 21 pass, since the swings need not start or end
    // on a crossing. A half swing spans 50 samples, so none is skipped.
    EXPECT_NEAR(crossingsOfOne(0.1f), 2 * 1.f / 0.1f, 1.5f);
    // A period that would divide by zero behaves as the default.
    EXPECT_EQ(elasticOut(0.4f, 0.f), elasticOut(0.4f));
    // A negative period must fall back to the default in the same way as zero.
    EXPECT_EQ(elasticInOut(0.4f, -1.f), elasticInOut(0.4f));
}

} // namespace
