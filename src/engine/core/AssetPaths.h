#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The folders asset files are looked up in, in the order they were added; a file in an
// earlier folder hides one of the same name in a later folder. A name that is an
// absolute path is used as it stands.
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
    std::vector<std::string> m_paths;
};

} // namespace engine
