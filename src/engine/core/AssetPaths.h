#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The folders asset files are looked up in, in the order they were added; a file in an
// earlier folder hides one of the same name in a later folder. A name that is an
// absolute path is used as it stands. Only regular files (directly or through links) are
// found: an entry of that name that is a folder, a pipe, a device, a socket, a link that
// loops or leads nowhere is passed over with one warning per entry (the lookup goes on
// to the next folder), and is only looked at, never opened. Thread-safe once the folders
// are added.
class AssetPaths {
public:
    void addPath(const std::string& dir);
    // Puts `dir` ahead of every folder added so far.
    void addPathFront(const std::string& dir);
    const std::vector<std::string>& paths() const { return m_paths; }

    // The path of the first folder's regular file called `name`; empty when none has it.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    // The file's bytes when it has at most `limit` of them; else empty, with `error` (when
    // given) saying why: missing, unreadable, or too large (refused by its size, unread).
    std::vector<std::uint8_t> readFile(const std::string& name, std::size_t limit,
                                       std::string* error = nullptr) const;

private:
    bool isUsableFile(const std::string& path) const;

    // Entries already warned about; a copy of the paths starts with its own lock.
    struct Skipped {
        Skipped() = default;
        Skipped(const Skipped& other) : paths(other.copy()) {}
        Skipped& operator=(const Skipped& other) {
            if (this != &other) {
                std::set<std::string> copied = other.copy();
                std::lock_guard lock(mutex);
                paths = std::move(copied);
            }
            return *this;
        }
        std::set<std::string> copy() const {
            std::lock_guard lock(mutex);
            return paths;
        }
        // True the first time `path` is given.
        bool firstTime(const std::string& path) {
            std::lock_guard lock(mutex);
            return paths.insert(path).second;
        }

        mutable std::mutex mutex;
        std::set<std::string> paths;
    };

    std::vector<std::string> m_paths;
    mutable Skipped m_skipped;
};

} // namespace engine
