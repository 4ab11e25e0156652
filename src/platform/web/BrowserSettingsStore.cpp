#include "platform/web/BrowserSettingsStore.h"

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// clang-format off
// The stored text (malloc'd, for the caller to free), or null when there is none or the
// browser refuses to read it.
EM_JS(char*, salon_storage_read, (const char* key), {
    try {
        const text = globalThis.localStorage && localStorage.getItem(UTF8ToString(key));
        return text === null || text === undefined ? 0 : allocateUTF8(text);
    } catch (e) {
        return 0;
    }
});

// Empty on success, else the browser's reason (malloc'd).
EM_JS(char*, salon_storage_write, (const char* key, const char* text), {
    try {
        if (!globalThis.localStorage) return allocateUTF8("no local storage");
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return allocateUTF8("");
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});
// clang-format on

namespace engine::web {

namespace {

// Settings are a few keys; anything longer in the store is not ours to load.
constexpr std::size_t kMaxStoredBytes = 1u << 20;

std::string takeString(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

} // namespace

BrowserSettingsStore::BrowserSettingsStore(std::string path) : m_file(path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    char* stored = salon_storage_read(kStorageKey);
    if (!stored) {
        return;
    }
    const std::string text = takeString(stored);
    if (text.size() > kMaxStoredBytes) {
        logWarning("settings: the browser's stored settings are too long; starting afresh");
        return;
    }
    // The file store reads and checks it as it would on the desktop.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void BrowserSettingsStore::flush() {
    if (!m_file.save()) {
        return;
    }
    std::string text;
    if (!BoundedFile::read(m_file.path(), kMaxStoredBytes, text).ok()) {
        return;
    }
    const std::string error = takeString(salon_storage_write(kStorageKey, text.c_str()));
    if (!error.empty() && !m_warned) {
        m_warned = true;
        logWarning("settings: the browser does not keep them (%s); they last until the page "
                   "closes",
                   error.c_str());
    }
}

} // namespace engine::web
