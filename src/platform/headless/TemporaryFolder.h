#pragma once

#include <string>

namespace engine::headless {

// A fresh folder under the system's temporary folder, removed with everything in it when
// this object goes. `path()` is empty when it could not be made (`error()` says why).
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }
    const std::string& error() const { return m_error; }

private:
    std::string m_path;
    std::string m_error;
};

} // namespace engine::headless
