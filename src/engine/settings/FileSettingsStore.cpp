#include "engine/settings/FileSettingsStore.h"

#include "engine/core/BoundedFile.h"
#include "engine/core/EngineContext.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// A write may take only part of the text, so the loop resumes after the bytes already taken: if 6
// of 10 go out first, the next call starts at offset 6 with 4 left. Empty text succeeds without a
// write.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

// The name mkstemp gives a save's temporary file: "." + the file's name + "." + six
// letters or digits.
bool isTemporaryName(const std::string& name, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".";
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            return false;
        }
    }
    return true;
}

// Removes one leftover temporary file unless it is a link, not a regular file, or locked
// by a save still in progress (another running game sharing the folder).
bool removeIfStale(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    bool removed = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

FileSettingsStore::FileSettingsStore(std::string path, Journal* journal, Log* log)
    : m_path(std::move(path)), m_journal(journal), m_log(log) {}

Journal* FileSettingsStore::journal() const {
    if (m_journal) {
        return m_journal;
    }
    return EngineContext::hasCurrent() ? &EngineContext::current().journal() : nullptr;
}

void FileSettingsStore::warn(const std::string& text) const {
    if (m_log) {
        m_log->write(LogLevel::Warning, "warning: " + text);
    } else {
        logWarning("%s", text.c_str());
    }
}

void FileSettingsStore::ensureLoaded() const {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    removeStaleTemporaries();
    std::string text;
    const BoundedFile::Result read = BoundedFile::read(m_path, SettingsFile::maxBytes, text);
    if (!read.ok()) {
        // No file yet is the normal first start, not a fault; nothing can be kept of a
        // folder where the file should be, and the next save fails on it anyway.
        if (read.status == BoundedFile::Status::NotAFile) {
            warn("settings: " + m_path + ": " + read.error + "; using defaults");
        } else if (read.status != BoundedFile::Status::Missing) {
            warn("settings: " + m_path + ": " + read.error + "; using defaults; " +
                 keepAside(nullptr));
        }
        return;
    }
    SettingsFile::ReadResult parsed = SettingsFile::parse(text);
    m_values = std::move(parsed.values);
    if (!parsed.problem.empty()) {
        warn("settings: " + m_path + ": " + parsed.problem +
             "; using defaults for what could not be read; " + keepAside(&text));
    }
}

void FileSettingsStore::removeStaleTemporaries() const {
    namespace fs = std::filesystem;
    const fs::path target(m_path);
    const std::string fileName = target.filename().string();
    std::error_code ec;
    std::size_t removed = 0;
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        if (isTemporaryName(it->path().filename().string(), fileName) &&
            removeIfStale(it->path())) {
            ++removed;
        }
    }
    if (removed == 0) {
        return;
    }
    const std::string line = "settings: removed " + std::to_string(removed) +
                             " temporary file(s) left by an interrupted save";
    if (m_log) {
        m_log->write(line);
    } else {
        log("%s", line.c_str());
    }
}

std::string FileSettingsStore::keepAside(const std::string* text) const {
    // The next save replaces the file with only what could be read; the file as it was
    // stays beside it for the player or a support request. A hard link costs nothing and
    // keeps even a file too large to read; a file system without links gets a copy.
    const std::string bad = m_path + ".bad";
    ::unlink(bad.c_str());
    if (::link(m_path.c_str(), bad.c_str()) == 0) {
        return "the file is kept as " + bad;
    }
    std::string error = errnoText("cannot link");
    if (text && writeFile(bad, *text, error)) {
        return "the file is kept as " + bad;
    }
    return "it could not be kept as " + bad + " (" + error + ") and is replaced at the next save";
}

template <class T>
T FileSettingsStore::get(const std::string& key, const T& fallback) const {
    ensureLoaded();
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        return fallback;
    }
    // The stored type must match exactly, with no conversion: an int 1 read through getFloat gives
    // the fallback.
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

bool FileSettingsStore::getBool(const std::string& key, bool fallback) const {
    return get<bool>(key, fallback);
}
int FileSettingsStore::getInt(const std::string& key, int fallback) const {
    return get<int>(key, fallback);
}
float FileSettingsStore::getFloat(const std::string& key, float fallback) const {
    return get<float>(key, fallback);
}
double FileSettingsStore::getDouble(const std::string& key, double fallback) const {
    return get<double>(key, fallback);
}
std::string FileSettingsStore::getString(const std::string& key,
                                         const std::string& fallback) const {
    return get<std::string>(key, fallback);
}

void FileSettingsStore::set(const std::string& key, SettingsFile::Value value) {
    // Loading replaces the whole map, so it must come before the assignment below; a later load
    // would wipe out the value just set.
    ensureLoaded();
    // The journal entry is written first because the value is moved into the map afterwards.
    if (Journal* j = journal()) {
        j->write("store", {{"key", key},
                           {"type", SettingsFile::typeName(value)},
                           {"value", SettingsFile::toJson(value)}});
    }
    m_values[key] = std::move(value);
}

// In each setter the parameter's type selects the variant alternative, and with it the type name
// stored in the file.
void FileSettingsStore::setBool(const std::string& key, bool value) {
    set(key, value);
}
void FileSettingsStore::setInt(const std::string& key, int value) {
    set(key, value);
}
void FileSettingsStore::setFloat(const std::string& key, float value) {
    set(key, value);
}
void FileSettingsStore::setDouble(const std::string& key, double value) {
    set(key, value);
}
void FileSettingsStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

// The result can be dropped because save has already logged and journaled a failure.
void FileSettingsStore::flush() {
    (void)save();
}

bool FileSettingsStore::save() {
    ensureLoaded();
    std::string error;
    const bool ok = writeFile(m_path, SettingsFile::serialize(m_values), error);
    if (!ok) {
        warn("settings: cannot write " + m_path + ": " + error);
    }
    if (Journal* j = journal()) {
        // A failed flush says so, rather than looking like one that worked.
        j->write("flush", ok ? Journal::Fields::object() : Journal::Fields{{"ok", false}});
    }
    return ok;
}

bool FileSettingsStore::writeFile(const std::string& path, const std::string& text,
                                  std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path dir = folderOf(target);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }

    // A unique temporary name in the same folder: rename is atomic only within one file
    // system, and two running games must not write into one temporary file.
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = errnoText("cannot create a temporary file");
        return false;
    }
    const std::string tmp(name.data());
    // Held until the rename, so that a game starting meanwhile in the same folder does not
    // take the file for the leftover of a killed save.
    (void)::flock(fd, LOCK_EX);
    const auto fail = [&](const char* what) {
        error = errnoText(what);
        ::unlink(tmp.c_str());
        return false;
    };
    if (!writeAll(fd, text)) {
        ::close(fd);
        return fail("cannot write");
    }
    // The data must be on disk before the rename makes it the file, or a crash could
    // leave the new name pointing at nothing.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("cannot sync");
    }
    if (::close(fd) != 0) {
        return fail("cannot close");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        return fail("cannot rename");
    }
    // Make the rename itself durable.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace engine
