#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace salon::test {

// A temporary folder for files a test makes; removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }
    // Writes `bytes` to a file in the folder; returns its path.
    std::string writeFile(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

// PNG bytes of a w x h picture filled with one RGBA colour.
std::vector<std::uint8_t> makePng(int w, int h, std::uint32_t rgba = 0xff0000ffu);
// PNG bytes of a w x h black 1-bit greyscale picture: a few kilobytes even for a huge one.
std::vector<std::uint8_t> makeBitmapPng(int w, int h);
// Writes such a PNG into `dir`; returns its path.
std::string writePng(const std::filesystem::path& dir, const std::string& name, int w, int h,
                     std::uint32_t rgba = 0xff0000ffu);

} // namespace salon::test
