#pragma once

#include <string>

namespace engine::headless {

// A malformed script line, reported as "FILE:LINE: message".
struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;

    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

} // namespace engine::headless
