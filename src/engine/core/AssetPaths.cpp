/*
 * Turns asset names into file paths by trying each folder in list order, and loads the bytes
 * through BoundedFile. Every lookup goes to the disk again, so files or folders added later are
 * seen by the next call.
 */
#include "engine/core/AssetPaths.h"

#include "engine/core/BoundedFile.h"

#include <filesystem>

namespace engine {

namespace {
bool isRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing, so an unreadable
    // folder just counts as not having the file.
    return std::filesystem::is_regular_file(p, ec);
}
} // namespace

void AssetPaths::addPath(const std::string& dir) {
    m_paths.push_back(dir);
}

void AssetPaths::addPathFront(const std::string& dir) {
    m_paths.insert(m_paths.begin(), dir);
}

std::string AssetPaths::fullPath(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    const std::filesystem::path asGiven(name);
    if (asGiven.is_absolute()) {
        return isRegularFile(asGiven) ? name : std::string();
    }
    for (const std::string& dir : m_paths) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / asGiven;
        if (isRegularFile(candidate)) {
            return candidate.string();
        }
    }
    return {};
}

std::vector<std::uint8_t> AssetPaths::readFile(const std::string& name, std::size_t limit,
                                               std::string* error) const {
    std::vector<std::uint8_t> bytes;
    const std::string path = fullPath(name);
    if (path.empty()) {
        if (error) {
            *error = "file not found";
        }
        return bytes;
    }
    // A file that vanishes between the lookup and this read is still reported through the read's
    // own error.
    const BoundedFile::Result read = BoundedFile::read(path, limit, bytes);
    if (!read.ok() && error) {
        *error = read.error;
    }
    return bytes;
}

} // namespace engine
