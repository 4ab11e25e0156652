#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace salon::test {

// One line of assets/manifest: `image "<name>" <w> <h> ...`, `sound "<name>" ...` or
// `particle "<name>" <preset> "<texture>"`. Width and height are 0 except for images.
struct ManifestEntry {
    std::string type;
    std::string name;
    int width = 0;
    int height = 0;
    std::string texture; // particle texture picture, empty otherwise
    int line = 0;
    std::string kind; // image kind (background, hit, item, thumb ...), empty otherwise
};

// The asset manifest as the tests read it: only the entry type, the quoted name, the image
// size and kind and the particle texture; the generator's drawing hints are ignored.
class AssetManifest {
public:
    // Parses manifest text. On a malformed line returns false and sets error to
    // "LINE: message"; entries read before it are kept.
    bool parse(std::string_view text, std::string& error);
    // Reads and parses a file; a missing file is an error.
    bool load(const std::filesystem::path& file, std::string& error);

    const std::vector<ManifestEntry>& entries() const { return m_entries; }
    // The entry of that exact name, or null.
    const ManifestEntry* find(std::string_view name) const;

private:
    std::vector<ManifestEntry> m_entries;
};

} // namespace salon::test
