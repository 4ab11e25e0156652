#include "engine/http/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

bool hasWebScheme(const std::string& url) {
    const auto startsWith = [&url](std::string_view scheme) {
        // The length is tested first, as std::equal would read past the end of a shorter url.
        return url.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace engine
