/*
 * Builds the settings afresh on each call, looking up each value in the environment before the
 * build's own.
 */
#include "host/AnalyticsSettings.h"

#include <cstdlib>

#ifndef SALON_ANALYTICS_ENDPOINT
#define SALON_ANALYTICS_ENDPOINT ""
#endif
#ifndef SALON_ANALYTICS_PROPERTY_ID
#define SALON_ANALYTICS_PROPERTY_ID ""
#endif
#ifndef SALON_ANALYTICS_APP_ID
#define SALON_ANALYTICS_APP_ID ""
#endif

namespace {
std::string setting(const char* name, const char* built) {
    // Only an unset variable gives null; one set to an empty text still replaces the built value.
    const char* value = std::getenv(name);
    return value ? value : built;
}
} // namespace

AnalyticsSettings AnalyticsSettings::current() {
    // Follows the field order of the struct: all three are strings, so a swap would still compile.
    return {setting("SALON_ANALYTICS_ENDPOINT", SALON_ANALYTICS_ENDPOINT),
            setting("SALON_ANALYTICS_PROPERTY_ID", SALON_ANALYTICS_PROPERTY_ID),
            setting("SALON_ANALYTICS_APP_ID", SALON_ANALYTICS_APP_ID)};
}
