/*
 * Turns a screen name, the window size and the current settings into one GET request and logs the
 * outcome. call_google_analytics builds the URL first, then either journals it or hands it to the
 * HTTP client, whose callback leads to onHttpRequestCompleted.
 */
#include "host/GoogleAnalytics.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/http/HttpClient.h"

#include <cstdio>
#include <utility>
#include <vector>

GoogleAnalytics* GoogleAnalytics::create() {
    auto* layer = new GoogleAnalytics();
    // Touch is on so the layer sits in the dispatch like its screen; every touch is ignored.
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
}

// Depends on its arguments and the class constants alone, so equal input gives an equal URL.
// Values go in as they are: the screen name and ids must already be fit for a query, as kAppName
// is.
std::string GoogleAnalytics::requestUrl(const AnalyticsSettings& settings, engine::Size window,
                                        const std::string& screen) {
    const std::string appName = kAppName;
    // The cast drops any fraction and keeps decimals out of the text: 1024 by 768.5 gives
    // "1024x768".
    const std::string size = std::to_string(static_cast<long long>(window.width)) + "x" +
                             std::to_string(static_cast<long long>(window.height));
    // The service reads the pairs in this order.
    const std::vector<std::pair<const char*, std::string>> pairs = {
        {"v", "1"},
        {"ul", "en-us"},
        {"t", "appview"},
        {"sr", size},
        {"an", appName},
        {"a", "448166238"},
        {"tid", settings.propertyId},
        {"aid", settings.appId},
        {"cid", appName + settings.propertyId},
        {"_u", ".sB"},
        {"av", kAppVersion},
        {"_v", "ma1b3"},
        {"cd", screen},
        {"qt", "2500"},
        {"z", "185"},
    };
    std::string url = settings.endpoint + "?";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // The separator goes before every pair but the first, giving "?v=1&ul=en-us&t=appview" and
        // so on, with no trailing '&'.
        if (i > 0) {
            url += '&';
        }
        url += pairs[i].first;
        url += '=';
        url += pairs[i].second;
    }
    return url;
}

void GoogleAnalytics::call_google_analytics(const std::string& screen) {
    engine::Engine& eng = engine::Engine::current();
    // Read at each report, so a changed environment variable counts from the next one.
    const AnalyticsSettings settings = AnalyticsSettings::current();
    const std::string url = requestUrl(settings, eng.director().getWinSize(), screen);
    // Nothing leaves the player's machine unless whoever ships the game names a service.
    if (settings.endpoint.empty()) {
        engine::log("analytics report not sent (no endpoint configured): %s", url.c_str());
        eng.journal().write("http", {{"url", url}, {"tag", kTag}});
        return;
    }
    // The callback holds a bare this, which stays valid because the request keeps the node passed
    // as its third argument alive.
    eng.http().get(url, kTag, this, [this](const engine::HttpResponse& response) {
        onHttpRequestCompleted(response);
    });
}

void GoogleAnalytics::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.tag.empty()) {
        engine::log("%s completed", response.tag.c_str());
    }
    const int code = static_cast<int>(response.code);
    char status[256];
    // A long tag is cut to fit: at most 255 characters and the closing zero are written.
    std::snprintf(status, sizeof status, "HTTP Status Code: %d, tag = %s", code,
                  response.tag.c_str());
    engine::log("response code: %d", code);
    engine::log("response code: %s", status);
    if (code == 200) {
        engine::log("Success. Thank You");
    }
    // Tested apart from the status code: ok alone decides whether the body is dumped or the error
    // logged.
    if (!response.ok) {
        engine::log("response failed");
        engine::log("error buffer: %s", response.error.c_str());
        return;
    }
    std::fputs("Http Test, dump data: ", stdout);
    // Written by length rather than as a C string, so a zero byte in the body does not end the
    // dump early.
    std::fwrite(response.body.data(), 1, response.body.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
