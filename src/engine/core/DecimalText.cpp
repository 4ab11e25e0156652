/*
 * Converts between floating-point numbers and decimal text, with one of two implementations chosen
 * at compile time by the library's feature macro. Both shortestDecimal overloads go through the
 * `shortest` template, which keeps the argument's type, so a float needs only enough digits to be
 * told from other floats.
 */
#include "engine/core/DecimalText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

// Standard libraries without floating-point from_chars/to_chars (emscripten's, for one)
// get the same results from strtod and correctly rounded printf digits.
#if __cpp_lib_to_chars >= 201611L

std::optional<double> parseDecimal(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5x" parses without an error but stops at the x, so the end has to be compared too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

namespace {

template <class T>
std::string shortest(T value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

} // namespace

#else

std::optional<double> parseDecimal(std::string_view text) {
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    // strtod also takes leading spaces, a '+' and hexadecimal; from_chars none of them.
    if (copy.empty() || copy.find_first_of("xX+ \t\n\v\f\r") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtod leaves errno alone on success, so an old ERANGE would reject a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
}

namespace {

template <class T>
std::string shortest(T value) {
    char buf[64];
    // 9 digits for float and 17 for double are enough to restore any finite value.
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(buf, nullptr))
                                                  : static_cast<T>(std::strtod(buf, nullptr));
        // 0.91f fails with "0.9" and stops at "0.91". NaN never equals itself, so it runs through
        // all the digit counts.
        if (back == value) {
            break;
        }
    }
    return buf;
}

} // namespace

#endif

std::string shortestDecimal(double value) {
    return shortest(value);
}

std::string shortestDecimal(float value) {
    return shortest(value);
}

} // namespace engine
