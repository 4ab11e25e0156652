#include "engine/settings/SettingsFile.h"

#include "engine/core/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr const char* kFormatKey = "salon-settings";
constexpr const char* kValuesKey = "values";
// Strings that are not valid UTF-8 cannot be JSON text; they are kept byte for byte as hex.
constexpr const char* kHexStringType = "string-hex";

// Follows a JSON text one character at a time, telling which belong to strings.
class StringTracker {
public:
    // True when `c` is part of a string, its quotes included.
    bool inString(char c) {
        if (m_inString) {
            if (m_escaped) {
                m_escaped = false;
            } else if (c == '\\') {
                m_escaped = true;
            } else if (c == '"') {
                m_inString = false;
            }
            return true;
        }
        m_inString = c == '"';
        return m_inString;
    }

private:
    bool m_inString = false;
    bool m_escaped = false;
};

// Nesting depth of the text, counted without parsing so that a hostile file cannot make
// the parser or the value tree's destructor go deep.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    StringTracker strings;
    for (const char c : text) {
        if (strings.inString(c)) {
            continue;
        }
        if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// A JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view s) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
        }
        return i > from;
    };
    if (i < s.size() && s[i] == '-') {
        ++i;
    }
    if (i < s.size() && s[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == s.size();
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The JSON reader refuses a whole document for one number beyond the range of a double
// (1e999), which would cost every stored setting for one bad entry. Each such number in
// a value's place is turned into a string here, so only its own entry is unreadable.
// Numbers anywhere else (an object's key, the top level, run into other text) are left
// as they are and keep the document invalid, as it was.
std::string quoteOverflowingNumbers(std::string_view text) {
    std::string out;
    std::string containers; // '{' or '[' per open level
    char previous = 0;      // the last character outside white space ('"' for a string)
    StringTracker strings;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (strings.inString(c)) {
            previous = '"';
            continue;
        }
        if (isWhiteSpace(c)) {
            continue;
        }
        const bool valuePlace =
            previous == ':' || previous == '[' ||
            (previous == ',' && !containers.empty() && containers.back() == '[');
        if (valuePlace && (c == '-' || (c >= '0' && c <= '9'))) {
            std::size_t end = i;
            while (end < text.size() && isNumberCharacter(text[end])) {
                ++end;
            }
            const std::string_view token = text.substr(i, end - i);
            const bool delimited = end == text.size() || isWhiteSpace(text[end]) ||
                                   text[end] == ',' || text[end] == '}' || text[end] == ']';
            if (delimited && isJsonNumber(token) &&
                std::isinf(std::strtod(std::string(token).c_str(), nullptr))) {
                out.append(text.substr(copied, i - copied));
                out += '"';
                out.append(token);
                out += '"';
                copied = end;
            }
            previous = '0';
            i = end - 1;
            continue;
        }
        if (c == '{' || c == '[') {
            containers += c;
        } else if ((c == '}' || c == ']') && !containers.empty()) {
            containers.pop_back();
        }
        previous = c;
    }
    if (copied == 0) {
        return std::string(text);
    }
    out.append(text.substr(copied));
    return out;
}

// A key from the file, quoted and escaped so it cannot break a log line.
std::string quoted(const std::string& key) {
    // The replace handler matters: by default dump throws on bytes that are not UTF-8, and this
    // runs while a problem is being reported.
    return Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Uses the JSON writer as the validator: its default handling throws on invalid UTF-8, so this
// accepts exactly the strings that serialize can later dump.
bool isUtf8(const std::string& s) {
    try {
        (void)Json(s).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

std::string toHex(const std::string& s) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    // Bytes are taken as unsigned, since a negative char would give a negative index. Byte 0xC3
    // becomes "c3".
    for (const unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// On failure out may already hold the bytes decoded so far, so callers should use it only when the
// result is true.
bool fromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    out.clear();
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        // Both digits must be consumed: for "4g" the conversion succeeds but stops after the 4,
        // and the end check refuses it.
        if (ec != std::errc() || end != hex.data() + i + 2) {
            return false;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

// JSON has no literals for these values, so they are written as words that readNumber recognizes.
// The caller must have ruled out finite numbers, because anything not NaN or positive ends up as
// "-inf".
Json nonFinite(double v) {
    if (std::isnan(v)) {
        return "nan";
    }
    return v > 0 ? "inf" : "-inf";
}

// A float is written as its shortest decimal form, so 0.91f reads "0.91", not
// "0.9100000262260437", and still converts back to the very same float.
Json floatJson(float v) {
    if (!std::isfinite(v)) {
        return nonFinite(v);
    }
    const std::string text = shortestDecimal(v);
    if (text.empty()) {
        return static_cast<double>(v);
    }
    return std::strtod(text.c_str(), nullptr);
}

// Reads a number written by floatJson/toJson; false for anything else.
bool readNumber(const Json& j, double& out) {
    // Whole numbers are accepted as well, so an entry such as {"float": 1} reads as 1.0.
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") {
            out = std::numeric_limits<double>::quiet_NaN();
        } else if (s == "inf") {
            out = std::numeric_limits<double>::infinity();
        } else if (s == "-inf") {
            out = -std::numeric_limits<double>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

// Turns one {"type": value} object into a typed value. out is assigned only once the entry has
// passed its checks, so it is unchanged when the result is false.
bool readEntry(const Json& entry, SettingsFile::Value& out) {
    if (!entry.is_object() || entry.size() != 1) {
        return false;
    }
    const auto first = entry.begin();
    const std::string& type = first.key();
    const Json& j = first.value();
    if (type == "bool") {
        if (!j.is_boolean()) {
            return false;
        }
        out = j.get<bool>();
    } else if (type == "int") {
        // The unsigned test must come first: the parser stores non-negative integers as unsigned,
        // and is_number_integer is true for those too. Each branch checks the range before
        // narrowing, so 2147483648 is refused rather than wrapped. A number written as 1.0 is not
        // an integer here and is refused.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return false;
            }
            out = static_cast<int>(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                return false;
            }
            out = static_cast<int>(v);
        } else {
            return false;
        }
    } else if (type == "float") {
        double v = 0;
        if (!readNumber(j, v)) {
            return false;
        }
        // Narrowing a double beyond the float range is undefined. The shortest decimal of
        // the largest float lies just above it (within half a step) and means that float;
        // anything further out was not written as a float.
        constexpr double maxFloat = std::numeric_limits<float>::max();
        // Floats just below the maximum are 2^104 apart, so half a step is 2^(128-25) = 2^103. The
        // text 3.4028235e+38 lies slightly above the largest float, about 3.40282347e+38, but
        // within that half step, so it is clamped to it; 3.5e+38 is refused.
        const double halfStep = std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 25);
        if (std::isfinite(v) && std::fabs(v) > maxFloat) {
            if (std::fabs(v) >= maxFloat + halfStep) {
                return false;
            }
            v = std::copysign(maxFloat, v);
        }
        // NaN and the infinities skip the range check above and convert to their float
        // counterparts.
        out = static_cast<float>(v);
    } else if (type == "double") {
        double v = 0;
        if (!readNumber(j, v)) {
            return false;
        }
        out = v;
    } else if (type == "string") {
        if (!j.is_string()) {
            return false;
        }
        out = j.get<std::string>();
    } else if (type == kHexStringType) {
        std::string bytes;
        if (!j.is_string() || !fromHex(j.get<std::string>(), bytes)) {
            return false;
        }
        out = std::move(bytes);
    } else {
        return false;
    }
    return true;
}

} // namespace

// The names must stay in the order of the alternatives in Value, because the variant's index
// selects them: index 2 is "float". They are also the words readEntry compares with, so renaming
// one makes existing entries unreadable.
const char* SettingsFile::typeName(const Value& value) {
    static constexpr const char* names[] = {"bool", "int", "float", "double", "string"};
    return names[value.index()];
}

nlohmann::json SettingsFile::toJson(const Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) {
                return floatJson(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return std::isfinite(v) ? Json(v) : nonFinite(v);
            } else {
                // Bools, ints and strings map directly to JSON. Strings that are not UTF-8 are
                // passed through as they are, so serialize handles those itself before calling
                // this.
                return v;
            }
        },
        value);
}

std::string SettingsFile::serialize(const Values& values) {
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        // Null for the other types, so only string values go through the UTF-8 test below.
        const auto* s = std::get_if<std::string>(&value);
        // Keys are JSON text too; a key that is not UTF-8 cannot be stored faithfully.
        if (!isUtf8(key)) {
            continue;
        }
        if (s && !isUtf8(*s)) {
            // The double braces build an object with one member, the shape readEntry requires.
            entries[key] = {{kHexStringType, toHex(*s)}};
        } else {
            entries[key] = {{typeName(value), toJson(value)}};
        }
    }
    Json doc = Json::object();
    doc[kFormatKey] = version;
    doc[kValuesKey] = std::move(entries);
    return doc.dump(2) + "\n";
}

SettingsFile::ReadResult SettingsFile::parse(std::string_view text) {
    ReadResult result;
    if (text.size() > maxBytes) {
        result.problem = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    if (nestingDepth(text) > maxDepth) {
        result.problem = "nested too deeply";
        return result;
    }
    const Json doc = Json::parse(quoteOverflowingNumbers(text), nullptr,
                                 /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        result.problem = "not valid JSON";
        return result;
    }
    if (!doc.is_object()) {
        result.problem = "not a JSON object";
        return result;
    }
    const auto note = [&result](std::string what) {
        if (result.problem.empty()) {
            result.problem = std::move(what);
        }
    };
    const auto format = doc.find(kFormatKey);
    if (format == doc.end() || *format != version) {
        note("written by another version");
    }
    for (const auto& [key, value] : doc.items()) {
        if (key != kFormatKey && key != kValuesKey) {
            note("unknown field " + quoted(key));
        }
    }
    const auto entries = doc.find(kValuesKey);
    if (entries == doc.end() || !entries->is_object()) {
        note("no values");
        return result;
    }
    for (const auto& [key, entry] : entries->items()) {
        Value value;
        if (readEntry(entry, value)) {
            result.values.emplace(key, std::move(value));
        } else {
            ++result.skipped;
            note("unreadable value for " + quoted(key));
        }
    }
    return result;
}

} // namespace engine
