#pragma once

#include "platform/launch/RunOptions.h"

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
    // The log level from the environment's SALON_LOG (`value`, null when unset), used when
    // the command line named none. Returns an error for a level it does not know.
    static std::optional<std::string> applyLogEnvironment(RunOptions& options, const char* value);
    static std::string usage(const std::string& program);
};

} // namespace engine::headless
