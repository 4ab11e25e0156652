#pragma once

#include <string>

// Where screen views are reported. Fixed at build time (SALON_ANALYTICS_ENDPOINT,
// SALON_ANALYTICS_PROPERTY_ID, SALON_ANALYTICS_APP_ID); an environment variable of the same
// name, when set, replaces the build's value at run time. An empty endpoint means reports
// are built and journaled but never sent.
struct AnalyticsSettings {
    std::string endpoint;
    std::string propertyId;
    std::string appId;

    static AnalyticsSettings current();
};
