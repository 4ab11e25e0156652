#pragma once

#include "platform/headless/RunOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::headless {

// Parses the game's command line: `--name value` or `--name=value`. --script, --journal,
// --monkey and --soak need --headless.
class CommandLine {
public:
    struct Parsed {
        RunOptions options;
        std::optional<std::string> error; // set for an unknown option or a bad value
    };

    // `args` excludes the program name.
    static Parsed parse(const std::vector<std::string>& args);
    static std::string usage(const std::string& program);
};

} // namespace engine::headless
