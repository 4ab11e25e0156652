#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as decimal text, independent of the C locale.
//
// `parseDecimal` reads the whole of `text` as from_chars does (no sign '+', no spaces, no
// hexadecimal): empty when anything is left over or the value is out of range.
// `shortestDecimal` writes the fewest significant digits that read back as the very same
// value (0.91f gives "0.91").
std::optional<double> parseDecimal(std::string_view text);
std::string shortestDecimal(double value);
std::string shortestDecimal(float value);

} // namespace engine
