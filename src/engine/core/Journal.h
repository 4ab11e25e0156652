#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// The automation journal: JSON Lines, one event a line, each stamped with the virtual
// time `t` (seconds, 3 decimals) and the `frame` number. Disabled (writes nothing) until
// a stream is attached, so services may call `write` unconditionally.
class Journal {
public:
    using Fields = nlohmann::ordered_json;

    // The stream must outlive the journal or be detached with attach(nullptr).
    void attach(std::ostream* out) { m_out = out; }
    // Opens (truncates) a file and writes to it; false, with error() saying why, when it
    // cannot be opened.
    bool openFile(const std::string& path);
    bool enabled() const { return m_out != nullptr; }
    // A write failed (a full disk, a closed pipe): nothing more is written, and a run that
    // journaled must not count as having worked. error() says why.
    bool failed() const { return m_failed; }
    const std::string& error() const { return m_error; }

    // The director stamps each frame before anything in it writes.
    void setTime(double seconds, std::uint64_t frame) {
        m_time = seconds;
        m_frame = frame;
    }
    double time() const { return m_time; }
    std::uint64_t frame() const { return m_frame; }

    // Writes {"t":..,"frame":..,"ev":ev, ...fields}. `fields` must be an object (or null).
    void write(std::string_view ev, const Fields& fields = Fields::object());

private:
    std::ostream* m_out = nullptr;
    std::unique_ptr<std::ostream> m_file;
    bool m_failed = false;
    std::string m_error;
    double m_time = 0.0;
    std::uint64_t m_frame = 0;
};

} // namespace engine
