/*
 * Makes a uniquely named folder in the constructor and deletes it in the destructor; failures are
 * kept as text instead of thrown.
 */
#include "platform/headless/TemporaryFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdlib.h>
#include <vector>

namespace engine::headless {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        m_error = "no temporary folder: " + ec.message();
        return;
    }
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder atomically with a name nobody else holds (mode 0700).
    if (::mkdtemp(buffer.data()) == nullptr) {
        m_error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return;
    }
    // Set only on success, so the destructor never removes a folder this object did not make.
    m_path = buffer.data();
}

TemporaryFolder::~TemporaryFolder() {
    if (!m_path.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
}

} // namespace engine::headless
