#pragma once

#include "engine/core/Geometry.h"
#include "engine/nodes/Layer.h"
#include "host/AnalyticsSettings.h"

#include <string>

namespace engine {
struct HttpResponse;
}

// Reports one screen view to the analytics service (measurement protocol, version 1).
// A screen adds one as a child, so it lives as long as the screen, and calls
// call_google_analytics with its name. It draws nothing and ignores touches. The answer
// is only logged; nothing is stored or retried.
class GoogleAnalytics : public engine::Layer {
public:
    static constexpr const char* kTag = "POST test1";
    static constexpr const char* kAppName = "Twinkla%20Makeover"; // already URL-encoded
    static constexpr const char* kAppVersion = "2.1";

    static GoogleAnalytics* create();

    std::string className() const override { return "GoogleAnalytics"; }

    // Sends the report for `screen` ("Helloworld", "Level_Screen", "Makeover_1", ...) and
    // returns at once; the request keeps this node alive until its answer is handled.
    // With no endpoint configured the request is built, logged and journaled as an "http"
    // event, but not sent.
    void call_google_analytics(const std::string& screen);

    // The answer, on the rendering thread: logged, and the body written to standard output.
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    // The request URL for a screen on a window of the given size (values are not escaped).
    static std::string requestUrl(const AnalyticsSettings& settings, engine::Size window,
                                  const std::string& screen);

private:
    GoogleAnalytics() = default;
};
