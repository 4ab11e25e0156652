#pragma once

#include <string>

// The game's side of the host activity: requests forwarded to static methods of the
// host's classes, and the handlers of the host's callbacks. Requests ignore results and
// are skipped silently when the host lacks the method; no screen depends on their effect.
// Everything here runs on the rendering thread.
class demoClass {
public:
    // Host classes, as JNI class names. The activity class carries the promotion calls;
    // the base activity class carries the full-screen advert.
    static constexpr const char* kActivityClass = "org/salon/host/SalonActivity";
    static constexpr const char* kBaseActivityClass = "org/salon/host/BaseActivity";

    // The back key of the splash and title screens: "getInstance" of the activity class.
    static void getInstance();
    // "mainScreenTrue" when show is true, else "mainScreenFalse".
    static void QelPromotion_ShowHomeScreenPopup(bool show);
    static void QelPromotion_ShowMoreButton(); // "showMore"
    static void QelPromotion_HideMoreButton(); // "hideMore"
    static void ShowFullScreenAd();            // "showInterstitialAd" of the base class

    // Fits the running scene to the pending screen-fit value (`ScalePixels`): squeezes it
    // vertically towards the top edge ("Ad_Gravity_Bottom" true) or the bottom edge, and
    // stores the new scale under "Scale_Ratio" when it changed.
    static void ScaleMyView_Global();

    // The screen-fit values the host may send: N from -200 to 200 scales the picture by
    // at most about 2 either way. A value outside is clamped to this range, with a warning,
    // before it scales anything.
    static constexpr int kMinScaleValue = -200;
    static constexpr int kMaxScaleValue = 200;

    // Callback handlers.
    // The host's screen-fit value as text: leading decimal digits with an optional sign
    // (a text without digits gives 0), clamped to kMinScaleValue..kMaxScaleValue.
    static void ScaleMyView(const std::string& text);
    // An advert became available / the advert video was shown.
    static void AdAvailable();
    static void AdVideoShown();

    // The integer a screen-fit text stands for, as ScaleMyView reads it (before its clamp;
    // values beyond the int range come back as INT_MIN or INT_MAX).
    static int parseScaleValue(const std::string& text);
};
