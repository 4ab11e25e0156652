#pragma once

#include "assets/AssetManifest.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace salon::test {

// An asset file name found in a C++ source: a string literal ending in .png, .mp3, .m4a,
// .wav or .plist. A literal with an integer conversion (%d, %i, %u, with flags or width) is
// a printf-style pattern of numbered names.
struct AssetName {
    std::string text;
    bool pattern = false;
    std::filesystem::path file;
    int line = 0;
};

// Collects the asset names that C++ sources spell out, so the manifest can be checked
// against the code rather than against a second list kept by hand.
class AssetNameScanner {
public:
    // The names in one source text. Comments are skipped; adjacent literals are joined, as
    // the compiler joins them; raw strings and escapes are read as the compiler reads them.
    // Literals holding a '/' (paths, not pack names), other conversions (%s, %f) or only an
    // extension (".png", used to build names) are not asset names.
    static std::vector<AssetName> scanText(std::string_view source,
                                           const std::filesystem::path& file = {});
    // The names in every .cpp, .cc, .h, .hpp and .inl file below root, in path order. A
    // missing root yields nothing.
    static std::vector<AssetName> scanTree(const std::filesystem::path& root);

    // True when name is one of the names pattern formats to (each integer conversion
    // standing for a decimal number, "%%" for a percent sign).
    static bool matchesPattern(std::string_view pattern, std::string_view name);

    // One message "FILE:LINE: ..." for each literal the manifest lacks and each pattern
    // that matches no manifest entry.
    static std::vector<std::string> uncovered(const std::vector<AssetName>& names,
                                              const AssetManifest& manifest);
};

} // namespace salon::test
