#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The on-disk form of the settings store: one JSON document
//
//     {"salon-settings": 1, "values": {"Scale_Ratio": {"float": 1.0}, ...}}
//
// where every value names its type, so a float written is a float read back. Reading is
// forgiving: whatever cannot be read (a damaged file, an entry of an unknown type or of
// the wrong type, a number beyond the range of a double) is left out and described in
// `problem`, never thrown; one bad entry costs only itself.
class SettingsFile {
public:
    using Value = std::variant<bool, int, float, double, std::string>;
    using Values = std::map<std::string, Value>;

    // Anything larger or deeper is not a settings file of ours and is refused unread.
    static constexpr std::size_t maxBytes = 1u << 20;
    static constexpr int maxDepth = 16;
    static constexpr int version = 1;

    struct ReadResult {
        Values values;
        // Empty when everything in the text was read; otherwise what was wrong first.
        std::string problem;
        // Entries that were present but could not be read.
        std::size_t skipped = 0;
    };

    static ReadResult parse(std::string_view text);
    // Always succeeds; `parse(serialize(v)).values == v` (NaN compares as NaN).
    static std::string serialize(const Values& values);

    // "bool", "int", "float", "double" or "string".
    static const char* typeName(const Value& value);
    // The value as it appears in the file and the journal (non-finite numbers as text).
    static nlohmann::json toJson(const Value& value);
};

} // namespace engine
