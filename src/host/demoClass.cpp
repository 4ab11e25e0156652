/*
 * Passes the game's requests to static methods of the host's classes and handles what the host
 * calls back with. Requests go through callHost, which drops results. A screen-fit text runs
 * through parseScaleValue and a clamp into the shared ScalePixels, from which ScaleMyView_Global
 * works out the running scene's vertical scale. The advert callbacks keep a flag in the settings
 * store.
 */
#include "host/demoClass.h"

#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBox.h"
#include "engine/nodes/Scene.h"
#include "engine/settings/SettingsStore.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace {

// JNI method signatures: no arguments, returning void or an Object.
constexpr const char* kNoResult = "()V";
constexpr const char* kObjectResult = "()Ljava/lang/Object;";

void callHost(const char* cls, const char* method, const char* signature) {
    // A host without the method simply does not get the request.
    engine::Engine::current().host().callStatic(cls, method, signature);
}

} // namespace

// Hands back no instance: the signature names an Object result, but callHost discards it.
void demoClass::getInstance() {
    engine::log("Open Web View......");
    callHost(kActivityClass, "getInstance", kObjectResult);
    engine::log("Back Key Click");
}

void demoClass::QelPromotion_ShowHomeScreenPopup(bool show) {
    callHost(kActivityClass, show ? "mainScreenTrue" : "mainScreenFalse", kNoResult);
}

void demoClass::QelPromotion_ShowMoreButton() {
    callHost(kActivityClass, "showMore", kNoResult);
}

void demoClass::QelPromotion_HideMoreButton() {
    callHost(kActivityClass, "hideMore", kNoResult);
}

void demoClass::ShowFullScreenAd() {
    callHost(kBaseActivityClass, "showInterstitialAd", kNoResult);
}

// Reads optional white space, one sign, then digits, and ignores whatever follows: " -45px" gives
// -45, and a lone "-" gives 0.
int demoClass::parseScaleValue(const std::string& text) {
    std::size_t i = 0;
    // The cast matters: std::isspace and std::isdigit are undefined for negative char values other
    // than EOF.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate in a wider type and stop growing once past the int range, so a long run
    // of digits clamps instead of overflowing.
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // The last step taken starts from at most 2147483648, so value stays below 21474836490,
        // well inside long long. Further digits are still stepped over: "99999999999" stops
        // growing at 9999999999 and ends as INT_MAX.
        if (value <= static_cast<long long>(INT_MAX) + 1) {
            value = value * 10 + (text[i] - '0');
        }
    }
    // The sign goes on while the value is still wide, because 2147483648 does not fit an int but
    // -2147483648 does.
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

void demoClass::ScaleMyView(const std::string& text) {
    const int n = parseScaleValue(text);
    // A value past the range would blow the scene up (or flip it) by thousands.
    const int fit = std::clamp(n, kMinScaleValue, kMaxScaleValue);
    if (fit != n) {
        engine::logWarning("screen-fit value %d is outside %d..%d; %d used", n, kMinScaleValue,
                           kMaxScaleValue, fit);
    }
    IsScaleWithAnimation = true;
    // Has to be set before the call below, which takes no argument and reads it from here.
    ScalePixels = static_cast<float>(fit + 1);
    ScaleMyView_Global();
    // Logs the number as parsed, not the clamped one that was applied.
    engine::log("%d View Scale", n);
}

// With N the clamped host value, ScalePixels is N + 1 and the scale (N + 2) / 100, so N = 98 means
// full height and N = 48 half.
void demoClass::ScaleMyView_Global() {
    engine::Engine& eng = engine::Engine::current();
    engine::SettingsStore& settings = eng.settings();
    engine::Scene* scene = eng.director().getRunningScene();

    // The launch handler stores true on every start; an unreadable value reads the same.
    const bool gravityBottom = settings.getBool("Ad_Gravity_Bottom", true);
    float s = 0.f;
    const engine::Vec2 anchor = gravityBottom ? engine::Vec2(0.5f, 1.0f) : engine::Vec2(0.5f, 0.f);
    if (gravityBottom) {
        s = static_cast<float>(ScalePixels / 100.0 + 0.01);
    } else {
        engine::log("Scale :e %f", static_cast<double>(ScalePixels));
        // Takes the magnitude: N = -200 gives ScalePixels -199 and a scale of 1.98.
        s = static_cast<float>(std::fabs(ScalePixels / 100.0 + 0.01));
    }
    if (scene) {
        // Done before the early return below, so a changed gravity setting moves the anchor even
        // when the scale stays the same.
        scene->setAnchorPoint(anchor);
    }
    engine::log("Scale : %f", static_cast<double>(s));

    // Before the first scene runs there is nothing to fit; the splash picks the value up.
    if (!scene || s == scene->getScaleY()) {
        // "Scale_Ratio" is left as it was on this path, while ScalePixels keeps the pending value
        // for a later call.
        return;
    }
    scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, s));
    // Stores the target at once, without waiting for the half-second animation to reach it.
    settings.setFloat("Scale_Ratio", s);
    settings.flush();
    engine::log("Scale : %f", static_cast<double>(settings.getFloat("Scale_Ratio", 1.0f)));
}

void demoClass::AdAvailable() {
    engine::Engine& eng = engine::Engine::current();
    eng.messageBox().show("AdColony ad Available", "AdColony ad Available");
    eng.settings().setBool("isAdColonyAdAvailable", true);
    eng.settings().flush();
}

void demoClass::AdVideoShown() {
    engine::Engine& eng = engine::Engine::current();
    eng.messageBox().show("AdColony Video Compelte", "AdColony Video Compelte");
    // Clears the flag that AdAvailable sets, so it reads true from the offer until the video has
    // been shown.
    eng.settings().setBool("isAdColonyAdAvailable", false);
    eng.settings().flush();
}
