#include "engine/core/Journal.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {

bool Journal::openFile(const std::string& path) {
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        m_error = errno != 0 ? std::strerror(errno) : "cannot open";
        return false;
    }
    m_file = std::move(file);
    m_out = m_file.get();
    return true;
}

void Journal::write(std::string_view ev, const Fields& fields) {
    if (!m_out || m_failed) {
        return;
    }
    Fields line = Fields::object();
    // Three decimals, kept as a number so readers need no parsing of their own.
    line["t"] = std::round(m_time * 1000.0) / 1000.0;
    line["frame"] = m_frame;
    line["ev"] = ev;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            line[key] = value;
        }
    }
    // Lines are flushed so a crashed run still leaves a readable journal.
    errno = 0;
    *m_out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
           << std::flush;
    if (!*m_out) {
        m_failed = true;
        m_error = errno != 0 ? std::strerror(errno) : "write failed";
    }
}

} // namespace engine
