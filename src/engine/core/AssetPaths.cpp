/*
 * Resolves asset names to regular files on disk and reads them within a size limit. A lookup joins
 * the name to each folder in turn and takes the first candidate whose file status passes, so
 * folder order decides which file wins. Reading resolves the name first and then passes the path
 * to BoundedFile, which checks the type again on the opened file. The folder list has no lock; the
 * set of entries already warned about is the only state a lookup changes, and it has its own.
 */
#include "engine/core/AssetPaths.h"

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace engine {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe (FIFO)";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// Empty when `path` is a regular file (through links); otherwise why it cannot be one.
// Only the file's status is looked at: nothing is opened, so a pipe cannot block and a
// device is never read.
std::string whyNotAFile(const std::string& path, bool& present) {
    present = true;
    struct stat st {};
    // lstat sees the link itself, so a broken link counts as present and gets a warning instead of
    // passing for a missing file.
    if (::lstat(path.c_str(), &st) != 0) {
        present = !(errno == ENOENT || errno == ENOTDIR);
        return present ? std::string("cannot be looked at: ") + std::strerror(errno) : "missing";
    }
    if (S_ISLNK(st.st_mode)) {
        // This follows the whole chain and overwrites `st`, so the checks below judge the target.
        if (::stat(path.c_str(), &st) != 0) {
            if (errno == ELOOP) {
                return "a link that loops";
            }
            if (errno == ENOENT || errno == ENOTDIR) {
                return "a link to nothing";
            }
            return std::string("a link that cannot be followed: ") + std::strerror(errno);
        }
        if (!S_ISREG(st.st_mode)) {
            return std::string("a link to ") + kindOf(st.st_mode);
        }
        return {};
    }
    return S_ISREG(st.st_mode) ? std::string() : kindOf(st.st_mode);
}

} // namespace

void AssetPaths::addPath(const std::string& dir) {
    m_paths.push_back(dir);
}

void AssetPaths::addPathFront(const std::string& dir) {
    m_paths.insert(m_paths.begin(), dir);
}

bool AssetPaths::isUsableFile(const std::string& path) const {
    bool present = false;
    const std::string why = whyNotAFile(path, present);
    if (why.empty()) {
        return true;
    }
    // `present` is tested first, so a name that is simply absent from a folder is neither logged
    // nor remembered.
    if (present && m_skipped.firstTime(path)) {
        logWarning("assets: skipped '%s': %s, not a file", path.c_str(), why.c_str());
    }
    return false;
}

std::string AssetPaths::fullPath(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    const std::filesystem::path asGiven(name);
    if (asGiven.is_absolute()) {
        return isUsableFile(name) ? name : std::string();
    }
    for (const std::string& dir : m_paths) {
        std::string candidate = (std::filesystem::path(dir) / asGiven).string();
        if (isUsableFile(candidate)) {
            return candidate;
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
    // `bytes` comes back empty on failure, because BoundedFile clears its output.
    const BoundedFile::Result read = BoundedFile::read(path, limit, bytes);
    if (!read.ok() && error) {
        *error = read.error;
    }
    return bytes;
}

} // namespace engine
