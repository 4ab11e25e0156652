#include "assets/AssetNameScanner.h"

#include <gtest/gtest.h>

namespace salon::test {
namespace {

const std::filesystem::path kSourceDir = SALON_SOURCE_DIR;

// Every picture, sound and particle file the game's code names must be in the manifest,
// or the placeholder pack lacks it and the game shows an empty sprite or stays silent.
TEST(ManifestCoverage, EveryAssetNamedInTheCodeIsInTheManifest) {
    AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load(kSourceDir / "assets" / "manifest", error)) << error;

    auto names = AssetNameScanner::scanTree(kSourceDir / "src");
    RecordProperty("asset_names_in_code", static_cast<int>(names.size()));
    for (const auto& problem : AssetNameScanner::uncovered(names, manifest))
        ADD_FAILURE() << problem;
}

} // namespace
} // namespace salon::test
